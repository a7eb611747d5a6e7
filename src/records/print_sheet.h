#pragma once
// Prints a sheet as one document: each line in the Gothic face at its size in
// points, one under another from the top of the page.
#include <QByteArray>
#include <QPrinter>
#include <optional>

#include "records/export_sheets.h"

namespace records {

// False when the printer could not take the document.
bool PrintSheet(QPrinter& printer, const QString& title, const Sheet& sheet);
// The sheet as a PDF document, laid out as the printer would lay it out;
// nothing when it could not be made.
std::optional<QByteArray> SheetPdf(const QString& title, const Sheet& sheet);

}  // namespace records
