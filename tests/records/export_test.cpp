// The export wizard: both routes through real clicks, the file it writes, the
// sheets it prints (read back from PDF), and every way out that must leave
// nothing behind.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <deque>

#include "platform/printer.h"
#include "platform/program_folder.h"
#include "platform/text_encoding.h"
#include "records/codec.h"
#include "records/export_sheets.h"
#include "records/folder_lists.h"
#include "records/int_form.h"
#include "records/record_book.h"
#include "records_test.h"
#include "support/full_disk.h"

using namespace records;

namespace {

// Fixed texts of the wizard's message box; tests compare whole messages against them.
const QString kAllDone = QStringLiteral("すべての作業が終わりました。");
const QString kCannotMove = QStringLiteral("このフォルダ又はドライブに移動できません。");

// The lines pdftotext reads from a PDF, blanks squeezed, empty lines dropped.
QStringList pdfLines(const QString& pdf) {
    QProcess p;
    // "-layout" keeps each printed line on one line, and "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A marker line instead of an empty list, so a hang shows up as a plain mismatch.
    if (!p.waitForFinished(30000)) return {QStringLiteral("<pdftotext did not finish>")};
    QStringList lines;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!l.simplified().isEmpty()) lines << l.simplified();
    return lines;
}

// Squeezes blanks and drops empty lines the same way as pdfLines, so a printed PDF and the sheet
// it came from compare line by line.
QStringList sheetLines(const Sheet& sheet) {
    QStringList lines;
    for (const PrintLine& l : sheet)
        if (!l.text.simplified().isEmpty()) lines << l.text.simplified();
    return lines;
}

class ExportTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        ASSERT_TRUE(target.isValid() && pdfs.isValid());
        // Each job's PDF is named from the count so far: the first is sheet1.pdf, the second
        // sheet2.pdf. The factory that was there before is put back in TearDown.
        oldPrinter = host::setPrinterFactory([this] {
            printed << pdfs.filePath(QStringLiteral("sheet%1.pdf").arg(printed.size() + 1));
            return host::PdfPrinter(printed.back());
        });
        ASSERT_TRUE(WriteRecord(kOfficialRecord, 1234));
        // Every message is noted and closed; questions take the next answer.
        for (int i = 1; i <= 600; ++i) time->after(50 * i, [this] { answerMessage(); });
    }
    void TearDown() override {
        host::setPrinterFactory(oldPrinter);
        RecordsTest::TearDown();
    }

    void answerMessage() {
        MesForm* f = Forms::Find<MesForm>();
        // answered is a QPointer, so it turns null when its box is deleted, and a later box at the
        // same address is not mistaken for it.
        if (!f || f == answered) return;
        answered = f;
        messages.push_back(f->Label2->text());
        bool yes = false;
        // Only a box in mode 1 takes an answer from the queue. Any other box, or mode 1 with the
        // queue empty, gets Label3[1].
        if (f->mode() == 1 && !answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        ui::Click(f->Label3[yes ? 0 : 1]);
    }

    // Runs the wizard; each action acts on the window one second after the last.
    void run(std::vector<std::function<void(IntForm&)>> actions) {
        // Action i runs at 1000 × (i + 1) + 25 ms, for example 1025 for the first and 3025 for the
        // third. The extra 25 keeps actions off the message checks, which land on multiples of 50.
        for (size_t i = 0; i < actions.size(); ++i)
            time->after(1000 * (i + 1) + 25, [this, a = actions[i]] {
                IntForm* f = Forms::Find<IntForm>();
                // If the wizard has already closed, the action is counted rather than run;
                // missedActions shows whether every step found the window.
                if (!f) {
                    ++missedActions;
                    return;
                }
                a(*f);
            });
        ShowExport();
    }

    static void next(IntForm& f) { ui::Click(f.Picture10); }
    static void cancel(IntForm& f) { ui::Click(f.Picture11); }
    static std::function<void(IntForm&)> name(const QString& n) {
        return [n](IntForm& f) { f.Text3->setText(n); };
    }
    std::function<void(IntForm&)> folder(const QString& path) {
        return [path](IntForm& f) { f.Dir1_Change(path); };
    }
    // Over the round mark, where a radio button takes a click.
    static void clickRadio(QRadioButton* b) { ui::Click(b, Qt::NoModifier, QPoint(6, b->height() / 2)); }
    static void postcard(IntForm& f) { clickRadio(f.Option1[1]); }
    static void printTheMailSheet(IntForm& f) { clickRadio(f.Option2[0]); }
    // Checks WizardStep at that moment without moving the wizard on.
    static std::function<void(IntForm&)> expectStep(int16_t step) {
        return [step](IntForm& f) { EXPECT_EQ(f.WizardStep, step); };
    }

    QString exportFile() const { return target.filePath(kExportFileName); }

    QTemporaryDir target, pdfs;
    QStringList printed;
    std::deque<bool> answers;
    int missedActions = 0;
    host::PrinterFactory oldPrinter;

private:
    QPointer<MesForm> answered;
};

TEST(ExportSheets, TheRecordBlockAndTheFileLine) {
    // The number is padded to six digits and the name appended: 1234 and "abc" give "001234abc". A
    // seven-digit number is kept whole.
    EXPECT_EQ(RecordBlock(1234, QStringLiteral("abc")), QStringLiteral("001234abc"));
    EXPECT_EQ(RecordBlock(0, QStringLiteral("名")), QStringLiteral("000000名"));
    EXPECT_EQ(RecordBlock(1234567, QStringLiteral("x")), QStringLiteral("1234567x"));
    auto line = ExportLine(*EncText(QStringLiteral("001234abc")));
    ASSERT_TRUE(line);
    // Opening quote, 27 encoded bytes for the nine characters (three each), closing quote, then CR
    // and LF.
    EXPECT_EQ(line->size(), 1 + 27 + 1 + 2);
    EXPECT_TRUE(line->startsWith('"') && line->endsWith("\"\r\n"));
}

TEST_F(ExportTest, TheMailRouteWritesOneQuotedLineThatDecodesToRecordAndName) {
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, next, expectStep(30), next});
    EXPECT_EQ(missedActions, 0);
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 31 bytes = 1 + 27 + 1 + 2, the same layout as ExportLine.
    ASSERT_EQ(bytes.size(), 31) << bytes.toStdString();
    EXPECT_TRUE(bytes.startsWith('"') && bytes.endsWith("\"\r\n"));
    // Bytes 1 to 27 are the text between the quotes, decoded from code page 932 and then by
    // DecText.
    EXPECT_EQ(DecText(host::FromCp932(bytes.mid(1, 27)).value_or(QString())), QStringLiteral("001234abc"));
    EXPECT_EQ(messages, QStringList{kAllDone});
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_FALSE(Forms::IsLoaded<IntForm>());
}

TEST_F(ExportTest, AJapaneseNameIsWrittenInCodePage932) {
    run({next, name(QStringLiteral("山田ﾀﾛｳ")), next, next, folder(target.path()), next, next, next});
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 11 characters (six digits and five of the name) at three bytes each; the halfwidth katakana
    // count as one character each.
    ASSERT_EQ(bytes.size(), 1 + 3 * 11 + 3);
    EXPECT_EQ(DecText(*host::FromCp932(bytes.mid(1, 33))), QStringLiteral("001234山田ﾀﾛｳ"));
}

TEST_F(ExportTest, TheMailSheetIsPrintedLineByLine) {
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, printTheMailSheet, next, next});
    ASSERT_EQ(printed.size(), 1);
    // The sheet is built with the canonical folder path, the form the wizard printed.
    EXPECT_EQ(pdfLines(printed[0]), sheetLines(MailSheet(QDir(target.path()).canonicalPath(), kMailTo)));
    EXPECT_TRUE(QFile::exists(exportFile()));
    EXPECT_EQ(messages, QStringList{kAllDone});
}

TEST_F(ExportTest, ThePostcardRoutePrintsTheBlockAndWritesNoFile) {
    // The postcard route never reaches the folder page: it goes from the name page by way of
    // postcard to steps 20 and 30.
    run({next, name(QStringLiteral("abc")), next, postcard, next, expectStep(20), next, expectStep(30), next});
    ASSERT_EQ(printed.size(), 1);
    QStringList lines = pdfLines(printed[0]);
    ASSERT_EQ(lines.size(), 11) << lines.join(u'|').toStdString();
    // The encoded block is random each time: check it decodes, then compare
    // the whole sheet with it in place.
    EXPECT_EQ(DecText(lines[2]), QStringLiteral("001234abc"));
    EXPECT_EQ(lines, sheetLines(PostcardSheet(lines[2])));
    EXPECT_FALSE(QFile::exists(exportFile()));
    // No file may appear in the program folder either.
    EXPECT_FALSE(QFile::exists(QDir(host::ProgramFolder()).filePath(kExportFileName)));
    EXPECT_EQ(messages, QStringList{kAllDone});
}

TEST_F(ExportTest, TheDesktopChoiceWritesOnTheDesktop) {
    // The desktop of a home folder made for the test.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", target.path().toUtf8());
    // XDG_CONFIG_HOME points into the made-up home, so a user-dirs file elsewhere cannot move the
    // desktop.
    qputenv("XDG_CONFIG_HOME", target.filePath(QStringLiteral(".config")).toUtf8());
    const QString desktop = target.filePath(QStringLiteral("Desktop"));
    ASSERT_TRUE(QDir().mkpath(desktop));
    bool listsOff = false;
    run({next, name(QStringLiteral("abc")), next, next,
         [&](IntForm& f) {
             clickRadio(f.Option3[1]);
             // The drive and folder lists must both be disabled once the desktop is chosen.
             listsOff = !f.Drive1->isEnabled() && !f.Dir1->isEnabled();
         },
         next, next, next});
    qputenv("HOME", oldHome);
    // Unset when it was absent before, since putting back a null value would leave it set but
    // empty.
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_TRUE(listsOff);
    EXPECT_TRUE(QFile::exists(QDir(desktop).filePath(kExportFileName)));
    EXPECT_EQ(messages, QStringList{kAllDone});
}

TEST_F(ExportTest, CancellingAtAnyStepWritesAndPrintsNothing) {
    const std::vector<std::function<void(IntForm&)>> toStep[] = {
        {},
        {next},
        {next, name(QStringLiteral("abc")), next},
        {next, name(QStringLiteral("abc")), next, next, folder(target.path())},
        {next, name(QStringLiteral("abc")), next, next, folder(target.path()), printTheMailSheet, next},
        {next, name(QStringLiteral("abc")), next, postcard, next},
        {next, name(QStringLiteral("abc")), next, next, folder(target.path()), printTheMailSheet, next, next},
    };
    // Paired by index with toStep: the empty list stays at step 0; the mail route reaches 1, 2,
    // 10, 11 and 30, and the postcard route reaches 20.
    const int16_t steps[] = {0, 1, 2, 10, 11, 20, 30};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // A copy, because toStep is const and two more actions are added.
        auto actions = toStep[i];
        actions.push_back(expectStep(steps[i]));
        actions.push_back(cancel);
        run(actions);
        EXPECT_FALSE(Forms::IsLoaded<IntForm>()) << steps[i];
        EXPECT_FALSE(QFile::exists(exportFile())) << steps[i];
        EXPECT_TRUE(printed.isEmpty()) << steps[i];
        EXPECT_TRUE(messages.isEmpty()) << steps[i];
    }
}

TEST_F(ExportTest, NoOnTheOverwriteQuestionKeepsTheOldFile) {
    const QByteArray old("\"an older record\"\r\n\x81\x40", 21);
    QFile file(exportFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    // No to the overwrite question: the wizard stays at step 10 and is cancelled there.
    answers = {false};
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, expectStep(10), cancel});
    EXPECT_EQ(messages, QStringList{QStringLiteral("既にファイルが存在します。上書してもいいですか？")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();

    messages.clear();
    // First no, then yes: the next click asks the question a second time, so three messages come
    // in all.
    answers = {false, true};
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, next, expectStep(11), next, next});
    EXPECT_EQ(messages.size(), 3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 31 bytes, the new record line in place of the old content.
    EXPECT_EQ(file.readAll().size(), 31);
}

TEST_F(ExportTest, AFolderThatCannotBeEnteredResetsTheLists) {
    QString gone = target.filePath(QStringLiteral("gone"));
    QString programFolder = QDir(host::ProgramFolder()).canonicalPath();
    QString shownAfterMessage;
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()),
         [&](IntForm& f) {
             // Adds a drive entry for a folder that does not exist, selects it, and runs the
             // change handler by hand.
             f.Drive1->addItem(gone, gone);
             f.Drive1->setCurrentIndex(f.Drive1->count() - 1);
             f.Drive1_Change();
             // Read after the message was answered: the folder list must be back at the program
             // folder.
             shownAfterMessage = f.Dir1->path();
         },
         [&](IntForm& f) {
             f.Dir1_Change(gone);
             EXPECT_EQ(f.Dir1->path(), programFolder);
         },
         cancel});
    ASSERT_EQ(messages.size(), 2);
    // Each message is the path, CR LF, and then the fixed text.
    EXPECT_EQ(messages[0], gone + QStringLiteral("\r\n") + kCannotMove);
    EXPECT_EQ(messages[1], gone + QStringLiteral("\r\n") + kCannotMove);
    EXPECT_EQ(shownAfterMessage, programFolder);
}

TEST_F(ExportTest, TheNamePageRefusesNoNameAndNamesTheFileCannotHold) {
    // An empty name is refused, then a name with an emoji is refused, then "ab" is accepted; the
    // step stays at 1 until then.
    run({next, next, expectStep(1), name(QStringLiteral("ab😀")), next, expectStep(1), name(QStringLiteral("ab")), next,
         expectStep(2), cancel});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("名前が入力されていません。もう一度確認してください。"));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("絵文字"))) << messages[1].toStdString();
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReportedNotCelebrated) {
    QString folder = target.filePath(QStringLiteral("vanishing"));
    ASSERT_TRUE(QDir().mkpath(folder));
    run({next, name(QStringLiteral("abc")), next, next, this->folder(folder), next,
         [&](IntForm&) { QDir(folder).removeRecursively(); }, next, next});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("ファイルを作成できませんでした"))) << messages[0].toStdString();
    EXPECT_FALSE(Forms::IsLoaded<IntForm>());
}

TEST_F(ExportTest, WithNoPrinterTheSheetIsOfferedAsPdf) {
    // A null printer: the wizard must find none.
    host::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    answers = {false};
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, printTheMailSheet, next, next});
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("プリンターが見つかりません")));
    EXPECT_EQ(messages[1], QStringLiteral("用紙は印刷されていません。"));

    messages.clear();
    QFile::remove(exportFile());
    // Yes to the PDF offer: the sheet goes to a fixed file name in the target folder.
    answers = {true};
    run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, printTheMailSheet, next, next});
    const QString pdf = target.filePath(QStringLiteral("公認記録_メール送り先.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfLines(pdf), sheetLines(MailSheet(QDir(target.path()).canonicalPath(), kMailTo)));
    ASSERT_EQ(messages.size(), 3);
    // The second message names the PDF's path.
    EXPECT_TRUE(messages[1].contains(pdf)) << messages[1].toStdString();
    EXPECT_EQ(messages[2], kAllDone);
}

// A full disk: every file the wizard writes is refused with the window's own
// message, what was there stays as it was, and nothing empty or temporary is
// left in the folder. "All done" is never said.
TEST_F(ExportTest, OnAFullDiskEveryFileIsRefusedAndTheOldOneKept) {
    const QString record = kExportFileName;
    const QString pdf = QStringLiteral("公認記録_メール送り先.pdf");
    const QString cannotWrite = QStringLiteral(
        "ファイルを作成できませんでした。フォルダに書き込めるか、ディスクに空きがあるかを確認してください。");
    const QString cannotMakePdf = QStringLiteral("PDFファイルを作成できませんでした。");
    struct Case {
        const char* name;
        QStringList before;  // files in the folder beforehand, each holding "old <name>"
        bool printTheSheet;  // with no printer: the sheet goes to a PDF
        std::deque<bool> answers;
        QString failure;  // the last message
    };
    const Case cases[] = {
        {"a new record file", {}, false, {}, cannotWrite},
        {"a record file answered yes to replace", {record}, false, {true}, cannotWrite},
        {"a new PDF", {}, true, {true}, cannotMakePdf},
        {"a PDF answered yes to replace", {pdf}, true, {true, true}, cannotMakePdf},
    };
    host::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir dir(target.path());
        // Each case starts with no files in the folder.
        for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(n);
        for (const QString& n : c.before) {
            QFile f(dir.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old " + n.toUtf8());
        }
        messages.clear();
        answers = c.answers;
        // More answer checks for each case, since each case runs the wizard again.
        for (int i = 1; i <= 400; ++i) time->after(50 * i, [this] { answerMessage(); });
        std::vector<std::function<void(IntForm&)>> steps{next, name(QStringLiteral("abc")), next,
                                                         next, folder(target.path()),       next};
        if (c.printTheSheet) steps.push_back(printTheMailSheet);
        steps.push_back(next);
        steps.push_back(next);
        {
            FullDisk full(c.printTheSheet ? 64 : 8);  // room for the record line, none for a PDF
            run(steps);
        }
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.back(), c.failure);
        EXPECT_FALSE(messages.contains(kAllDone)) << messages.join(u'|').toStdString();
        QStringList expected = c.before;
        // On the PDF routes, the record file is written before the sheet, so it is expected even
        // with no room for the PDF.
        if (c.printTheSheet && !expected.contains(record)) expected << record;  // written before the sheet
        expected.sort();
        // QDir::System also lists anything that is not a regular file, so a leftover of any kind
        // shows up.
        EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
        for (const QString& n : c.before) {
            QFile f(dir.filePath(n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "old " + n.toUtf8()) << n.toStdString();
        }
        EXPECT_FALSE(Forms::IsLoaded<IntForm>());
    }
}

// An existing PDF of the sheet's name is asked about, like the record file.
TEST_F(ExportTest, AnExistingPdfIsReplacedOnlyWhenThePlayerSaysSo) {
    host::setPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    const QString pdf = target.filePath(QStringLiteral("公認記録_メール送り先.pdf"));
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        QFile::remove(exportFile());
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("the player's own");
        f.close();
        messages.clear();
        // The first answer takes the PDF offer; the second answers the overwrite question.
        answers = {true, replace};
        for (int i = 1; i <= 400; ++i) time->after(50 * i, [this] { answerMessage(); });
        run({next, name(QStringLiteral("abc")), next, next, folder(target.path()), next, printTheMailSheet, next,
             next});
        ASSERT_GE(messages.size(), 3);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("プリンターが見つかりません")));
        EXPECT_EQ(messages[1], QStringLiteral("既にファイルが存在します。上書してもいいですか？"));
        if (replace) {
            EXPECT_EQ(pdfLines(pdf), sheetLines(MailSheet(QDir(target.path()).canonicalPath(), kMailTo)));
            EXPECT_EQ(messages.back(), kAllDone);
        } else {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "the player's own");
            f.close();
            EXPECT_EQ(messages.back(), QStringLiteral("用紙は印刷されていません。"));
        }
    }
}

TEST_F(ExportTest, TheButtonsAreCutFromTheSheet) {
    QImage next, finish;
    // The first action takes the button at step 0. The second sets step 20 directly, and the third
    // clicks and takes the button shown after the click.
    run({[&](IntForm& f) { next = f.Picture10->picture().toImage(); }, [](IntForm& f) { f.WizardStep = 20; },
         [&](IntForm& f) {
             ui::Click(f.Picture10);
             finish = f.Picture10->picture().toImage();
         },
         cancel});
    QPixmap sheet = LoadPicture(DataFileName("Data", 4));
    // Both buttons are 82 × 26 cuts from the sheet's left edge: next at y 104, finish just below
    // it at y 130 (104 + 26).
    EXPECT_EQ(next, sheet.copy(0, 104, 82, 26).toImage());
    EXPECT_EQ(finish, sheet.copy(0, 130, 82, 26).toImage());
}

}  // namespace
