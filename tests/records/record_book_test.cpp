// The record book: the stored form of both records, the defaults, damaged
// values, and the end-of-run update with its official-status rule.
#include "records/record_book.h"

#include <QDir>
#include <QFile>

#include "platform/settings_store.h"
#include "records/codec.h"
#include "records_test.h"
#include "support/bad_byte.h"

using namespace records;

namespace {

// Each message noted by the fixture is compared with this whole text, so any change to the wording
// the game shows must be mirrored here and in the personal text below.
const QString kOfficialNews =
    QStringLiteral("おめでとうございます。公認記録の更新です。すぐにインターネット上に登録しよう！");
const QString kPersonalNews = QStringLiteral("おめでとうございます。自己記録の更新です。さらに腕に磨きをかけよう！");

class RecordBookTest : public RecordsTest {
protected:
    // Reads the raw stored text under the "Data" group; an empty result means nothing was ever
    // written under that key.
    QString stored(const char* key) { return host::GetSetting(kAppName, QStringLiteral("Data"), QLatin1String(key)); }
    void store(const char* key, const QString& v) {
        host::SaveSetting(kAppName, QStringLiteral("Data"), QLatin1String(key), v);
    }
    // Runs the update at the end of a run with these points.
    void finishRun(int32_t points, bool notOfficial) {
        // The globals are set before UpdateRecords reads them. The dismissals are scheduled first
        // so they are already waiting when its messages open; up to four are closed, 100 ms apart.
        TotalPoint = points;
        NotOfficial = notOfficial;
        dismissAll(4);
        UpdateRecords();
    }
};

TEST_F(RecordBookTest, TheDefaultsStandFor5000PointsAndAreNotWritten) {
    // 18 characters for the six decoded characters of the official default, and 54 for the
    // personal one after two decodings, fit each encoding tripling the length.
    EXPECT_EQ(QString::fromUtf8(kOfficialRecord.defaultStored).size(), 18);
    EXPECT_EQ(QString::fromUtf8(kPersonalRecord.defaultStored).size(), 54);
    EXPECT_EQ(ReadOfficialRecord(), 5000);
    EXPECT_EQ(ReadPersonalRecord(), 5000);
    // One text encoding of six characters, and two of them.
    EXPECT_EQ(DecText(QString::fromUtf8(kOfficialRecord.defaultStored)).size(), 6);
    EXPECT_EQ(DecText(DecText(QString::fromUtf8(kPersonalRecord.defaultStored))).size(), 6);
    // PB holds the official record and MB the personal one; reading the defaults leaves both keys
    // unwritten.
    EXPECT_EQ(stored("PB"), QString());
    EXPECT_EQ(stored("MB"), QString());
}

TEST_F(RecordBookTest, RecordsAreStoredMaskedAndEncoded) {
    // The values cover zero, one, ordinary scores, the 32-bit maximum and a negative, so the mask
    // and number text must carry the sign and full range through. PB is the masked number encoded
    // once, MB the same encoded twice.
    for (int32_t record : {0, 1, 1234, 76200, 250000, 999999, INT32_MAX, -5}) {
        ASSERT_TRUE(WriteRecord(kOfficialRecord, record));
        ASSERT_TRUE(WriteRecord(kPersonalRecord, record));
        EXPECT_EQ(ReadOfficialRecord(), record);
        EXPECT_EQ(ReadPersonalRecord(), record);
        EXPECT_EQ(DecText(stored("PB")), QString::number(record ^ kOfficialRecord.mask));
        EXPECT_EQ(DecText(DecText(stored("MB"))), QString::number(record ^ kPersonalRecord.mask));
    }
    // Different masks keep equal scores from producing the same number text under both keys.
    EXPECT_NE(kOfficialRecord.mask, kPersonalRecord.mask);
}

TEST_F(RecordBookTest, ADamagedRecordCountsAsNoneAndStaysUntilBeaten) {
    // A valid single encoding whose decoded text does not parse as a number.
    const QString once = *EncText(QStringLiteral("12x456"));
    const struct {
        const char* why;
        QString pb;
    } cases[] = {
        {"symbols that are no code", QStringLiteral("\"\"\"")},
        {"a text that is no number", once},
        {"a number too big for 32 bits", *EncText(QStringLiteral("99999999999"))},
        {"an empty value", QString()},
        {"the text of a record with a blank", *EncText(QStringLiteral(" 12345"))},
    };
    for (const auto& c : cases) {
        store("PB", c.pb);
        EXPECT_EQ(ReadOfficialRecord(), 0) << c.why;
        // Reading gives 0 and leaves the stored value unchanged.
        EXPECT_EQ(stored("PB"), c.pb) << "reading must not repair or drop it: " << c.why;
    }
    // A personal record decoded only once is damaged as well.
    store("MB", *EncText(QString::number(7000 ^ kPersonalRecord.mask)));
    EXPECT_EQ(ReadPersonalRecord(), 0);

    // Both damaged records read as 0 rather than the 5000 default, so a 10-point run beats both
    // and overwrites them.
    finishRun(10, false);
    EXPECT_EQ(ReadOfficialRecord(), 10);
    EXPECT_EQ(ReadPersonalRecord(), 10);
}

// A record whose stored text holds a byte that is no text counts as none, not
// as the default's 5000 points, and the other record is untouched by it.
TEST_F(RecordBookTest, ARecordWithABadByteCountsAsNone) {
    ASSERT_TRUE(WriteRecord(kOfficialRecord, 76200));
    ASSERT_TRUE(WriteRecord(kPersonalRecord, 81000));
    // Corrupts the bytes of the PB entry in the settings file on disk. The store itself still
    // reports no damage, so only that one record is affected.
    ASSERT_TRUE(PutBadByteInto(host::settings().path(), "pb="));
    EXPECT_FALSE(host::settings().damaged());
    EXPECT_EQ(ReadOfficialRecord(), 0);
    EXPECT_EQ(ReadPersonalRecord(), 81000);
    // 10 points beats the broken official record's 0 but not the personal 81000.
    finishRun(10, false);
    EXPECT_EQ(ReadOfficialRecord(), 10) << "beaten, it is whole again";
    EXPECT_EQ(ReadPersonalRecord(), 81000);
}

TEST_F(RecordBookTest, AnOfficialRunBeatingBothShowsBothMessagesInOrder) {
    // 6000 beats both 5000 defaults; the official message comes before the personal one.
    finishRun(6000, false);
    EXPECT_EQ(messages, QStringList({kOfficialNews, kPersonalNews}));
    EXPECT_EQ(ReadOfficialRecord(), 6000);
    EXPECT_EQ(ReadPersonalRecord(), 6000);
}

TEST_F(RecordBookTest, WhoseRecordARunMayBeat) {
    // Records before the run: official 8000, personal 9000.
    const struct {
        const char* why;
        int32_t points;
        bool notOfficial;
        int32_t official, personal;
        QStringList shown;
    } cases[] = {
        {"a saved or loaded run never touches the official record", 20000, true, 8000, 20000, {kPersonalNews}},
        {"a tie with both records updates nothing", 8000, false, 8000, 9000, {}},
        {"beating only the official record", 8500, false, 8500, 9000, {kOfficialNews}},
        {"a tie with the personal record", 9000, false, 9000, 9000, {kOfficialNews}},
        {"below both", 100, false, 8000, 9000, {}},
    };
    for (const auto& c : cases) {
        // Both records are reset and the messages cleared on each pass, so no case depends on an
        // earlier one. A tie is never a record: 9000 beats the official 8000 but only ties the
        // personal 9000.
        ASSERT_TRUE(WriteRecord(kOfficialRecord, 8000));
        ASSERT_TRUE(WriteRecord(kPersonalRecord, 9000));
        messages.clear();
        finishRun(c.points, c.notOfficial);
        EXPECT_EQ(ReadOfficialRecord(), c.official) << c.why;
        EXPECT_EQ(ReadPersonalRecord(), c.personal) << c.why;
        EXPECT_EQ(messages, c.shown) << c.why;
    }
}

TEST_F(RecordBookTest, TheDefaultsDecideTheFirstRecord) {
    // A score of exactly 5000 equals both defaults, so nothing is shown or written. Then 5001 in a
    // run that is not official updates only the personal record and still leaves PB unwritten.
    finishRun(5000, false);
    EXPECT_TRUE(messages.isEmpty()) << "equal to the default is no record";
    EXPECT_EQ(stored("PB"), QString());
    finishRun(5001, true);
    EXPECT_EQ(messages, QStringList({kPersonalNews}));
    EXPECT_EQ(stored("PB"), QString());
    EXPECT_EQ(ReadPersonalRecord(), 5001);
}

TEST_F(RecordBookTest, AFailedWriteIsNeverAnnouncedAsKept) {
    // A store whose folder cannot be made: reads give the defaults, writes fail.
    QFile blocker(configDir.filePath(QStringLiteral("not-a-folder")));
    // A plain file at this path makes the settings folder below it impossible to create.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    host::setSettingsPath(blocker.fileName() + QStringLiteral("/vantrax/settings.ini"));
    finishRun(6000, false);
    ASSERT_EQ(messages.size(), 2);
    // No message may begin like the congratulations, and each must carry the failure phrase.
    for (const QString& m : messages) {
        EXPECT_FALSE(m.startsWith(QStringLiteral("おめでとう"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("保存できなかった"))) << m.toStdString();
    }
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("新しい公認記録")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("新しい自己記録")));
    // Nothing was written, so the official record still reads as its default.
    EXPECT_EQ(ReadOfficialRecord(), 5000);
}

}  // namespace
