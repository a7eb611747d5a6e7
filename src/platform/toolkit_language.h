#pragma once
// Qt's own texts (the file dialog's labels and buttons, a message box's OK)
// in the game's language. The toolkit speaks English unless told otherwise.
#include <QString>

// Puts Qt's own texts into `language` (a name such as "ja"); called again, it
// swaps the one in use. "en" or a language Qt has no translation installed for
// leaves them English, and gives false for the latter.
namespace host {
bool UseToolkitLanguage(const QString& language);
}  // namespace host
