// SPDX-License-Identifier: MIT
#include "BaseDir.h"
#include "Cp932.h"
#include "EditedText.h"
#include "EntryText.h"
#include "ExceptionText.h"

#include <QTest>

// Groups the text-level checks: CP932 decoding and encoding, what an entry may hold, edits that
// keep untouched bytes, the wording of exception boxes and the base directory. QTest runs each
// `_data` slot first, and its rows feed the QFETCH calls in the slot of the same name.
class TextTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void encodeRefusesWhatCp932CannotHold();
    void entryRefusesWhatItMayNotHold_data();
    void entryRefusesWhatItMayNotHold();
    void roundTripsEveryDoubleByteCharacter();
    void leadingCharactersCutNoCharacterInTwo_data();
    void leadingCharactersCutNoCharacterInTwo();
    void editKeepsTheUntouchedBytes_data();
    void editKeepsTheUntouchedBytes();
    void exceptionBoxText_data();
    void exceptionBoxText();
    void baseDir_data();
    void baseDir();
};

// Each row pairs raw bytes with the text they must decode to. The rows include text with no lead
// bytes, double-byte codes, half-width katakana and the replacement cases.
void TextTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("(^_^)") << QStringLiteral("(^_^)");
    QTest::newRow("star") << QByteArray("\x81\x99") << QStringLiteral("☆");
    // Half-width katakana are single bytes, so four bytes give four characters.
    QTest::newRow("half-width katakana") << QByteArray("\xCC\xA7\xB2\xD9") << QStringLiteral("ﾌｧｲﾙ");
    QTest::newRow("wave dash") << QByteArray("\x81\x60") << QStringLiteral("～");
    QTest::newRow("NEC row 13") << QByteArray("\x87\x40") << QStringLiteral("①");
    // Decoding passes CR LF through as it stands; it does not convert line breaks.
    QTest::newRow("line break kept") << QByteArray("A\r\nB") << QStringLiteral("A\r\nB");
    // A lead byte with nothing after it becomes one U+FFFD; the "a" before it is kept.
    QTest::newRow("lone lead byte at end") << QByteArray("a\x81") << QStringLiteral("a\uFFFD");
    // 81 is a lead byte but 20 is not taken as its trail, so only the 81 becomes U+FFFD. Decoding
    // then resumes at the 20, which gives the space, and then the "z".
    QTest::newRow("bad trail byte") << QByteArray("\x81\x20z") << QStringLiteral("\uFFFD z");
    // A single byte with no character behind it becomes U+FFFD, and the next byte still decodes
    // normally.
    QTest::newRow("undefined single byte") << QByteArray("\xA0x") << QStringLiteral("\uFFFDx");
}

void TextTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp932::decode(bytes), text);
}

void TextTest::encodeRefusesWhatCp932CannotHold()
{
    // Seven characters give 13 bytes: six double-byte characters take two bytes each and the
    // half-width ﾉ takes one.
    const Cp932::Encoding ok = Cp932::encode(u"顔（＾＿＾）ﾉ");
    QVERIFY(!ok.unencodable);
    QCOMPARE(ok.bytes, QByteArray("\x8a\xe7\x81\x69\x81\x4f\x81\x51\x81\x4f\x81\x6a\xc9"));

    // The emoji lies outside the BMP, so the reported character is the whole code point U+1F600,
    // not one surrogate half.
    const Cp932::Encoding emoji = Cp932::encode(QStringLiteral("a😀b"));
    QCOMPARE(emoji.unencodable, std::optional<char32_t>(U'😀'));

    // The message must show both the character itself and its U+ code.
    const QString message = refusedCharacterMessage(*emoji.unencodable);
    QVERIFY(message.contains(QStringLiteral("😀")));
    QVERIFY(message.contains(QStringLiteral("U+1F600")));
}

// The columns are: the typed text; whether the entry may span lines; the expected bytes, checked
// only when nothing is refused; the first refused character; and a fragment the refusal message
// must contain.
void TextTest::entryRefusesWhatItMayNotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("severalLines");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refused"); // empty: nothing refused
    QTest::addColumn<QString>("named");

    const QString none;
    const QString nul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    QTest::newRow("one line") << QStringLiteral("(^_^)ﾉ") << false << QByteArray("(^_^)\xc9") << none << QString();
    // An empty text is accepted and encodes to no bytes.
    QTest::newRow("empty") << QString() << false << QByteArray() << none << QString();
    QTest::newRow("LF in one line") << QStringLiteral("l1\nl2") << false << QByteArray() << QStringLiteral("\n")
                                    << QStringLiteral("「改行 (LF)」(U+000A)");
    QTest::newRow("CR in one line") << QStringLiteral("l1\rl2") << false << QByteArray() << QStringLiteral("\r")
                                    << QStringLiteral("「改行 (CR)」(U+000D)");
    // In CR LF the CR comes first, so the CR is the character named.
    QTest::newRow("CR LF in one line names the CR") << QStringLiteral("l1\r\nl2") << false << QByteArray()
                                                    << QStringLiteral("\r") << QStringLiteral("「改行 (CR)」");
    QTest::newRow("line break alone") << QStringLiteral("\n") << false << QByteArray()
                                      << QStringLiteral("\n") << QStringLiteral("「改行 (LF)」");
    QTest::newRow("NUL in one line") << nul << false << QByteArray() << QString(QChar(u'\0'))
                                     << QStringLiteral("「NUL」(U+0000)");
    // Several-line entries accept line breaks, but NUL is still refused.
    QTest::newRow("NUL at the end of lines") << QStringLiteral("a\r\nb") + QChar(u'\0') << true << QByteArray()
                                             << QString(QChar(u'\0')) << QStringLiteral("「NUL」");
    // Each break style is kept as typed; nothing is turned into CR LF.
    QTest::newRow("lines keep their breaks") << QStringLiteral("a\r\nb\nc\rd") << true << QByteArray("a\r\nb\nc\rd")
                                             << none << QString();
    // Whichever refused character comes first is named, whether it is unencodable or a line break;
    // this row and the next differ only in their order.
    QTest::newRow("emoji before a line break named first") << QStringLiteral("😀\n") << false << QByteArray()
                                                           << QStringLiteral("😀") << QStringLiteral("「😀」");
    QTest::newRow("line break before an emoji named first") << QStringLiteral("\n😀") << false << QByteArray()
                                                            << QStringLiteral("\n") << QStringLiteral("「改行 (LF)」");
    // A NUL after 100000 characters is still found, so the check reaches the end of the text.
    QTest::newRow("NUL after a long line") << QString(100000, u'x') + QChar(u'\0') << false << QByteArray()
                                           << QString(QChar(u'\0')) << QStringLiteral("「NUL」");
}

// Nothing a list file cannot give back: NUL would end the list, a line
// break in one line would split the entry.
void TextTest::entryRefusesWhatItMayNotHold()
{
    QFETCH(QString, text);
    QFETCH(bool, severalLines);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refused);
    QFETCH(QString, named);

    const EntryEncoding encoding = encodeEntry(text, severalLines ? EntryLines::Several : EntryLines::One);
    // The refused char32_t is turned into a one-code-point string, so an emoji compares as its
    // surrogate pair.
    QCOMPARE(encoding.refused ? QString::fromUcs4(&*encoding.refused, 1) : QString(), refused);
    // Expected bytes are only compared when nothing is refused; after a refusal only the message
    // is checked.
    if (refused.isEmpty()) {
        QCOMPARE(encoding.bytes, bytes);
        return;
    }
    const QString message = refusedCharacterMessage(*encoding.refused);
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral("入力できません")));
}

// Every two-byte code the converter knows comes back as the same bytes.
void TextTest::roundTripsEveryDoubleByteCharacter()
{
    int checked = 0;
    // Leads 81–FC and trails 40–FC give 124 × 189 = 23436 pairs; every pair that decodes cleanly
    // is tried.
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const QByteArray bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const QString text = Cp932::decode(bytes);
            // Pairs that decode to any U+FFFD (undefined codes or trails the decoder rejects) have
            // no character to round-trip.
            if (text.contains(QChar(0xFFFD)))
                continue;
            const Cp932::Encoding back = Cp932::encode(text);
            // Codes with a duplicate (NEC and IBM rows) map back to one of them.
            QVERIFY2(!back.unencodable, bytes.toHex().constData());
            // Text is compared, not bytes, because a duplicate code may come back as its other
            // code.
            QCOMPARE(Cp932::decode(back.bytes), text);
            ++checked;
        }
    }
    // A floor on the count, so a decoder that returned U+FFFD for everything would fail instead of
    // passing vacuously.
    QVERIFY(checked > 7000);
}

// `leadingCharacters(bytes, most)` must give the longest prefix of at most `most` bytes that ends
// on a character boundary.
void TextTest::leadingCharactersCutNoCharacterInTwo_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("most");
    QTest::addColumn<qsizetype>("kept");

    const QByteArray a("\x82\xa0"); // あ
    // ＝ is 81 81: its trail byte looks like a lead byte.
    const QByteArray equals = QByteArray("\x81\x81").repeated(3);
    QTest::newRow("shorter than the limit") << QByteArray("(^_^)") << qsizetype(8) << qsizetype(5);
    QTest::newRow("exactly the limit") << a.repeated(4) << qsizetype(8) << qsizetype(8);
    // "x" plus four あ is 9 bytes. With a limit of 8, x and three あ make 7, and a fourth あ would
    // straddle the limit.
    QTest::newRow("double-byte character across the limit") << "x" + a.repeated(4) << qsizetype(8) << qsizetype(7);
    QTest::newRow("single bytes across the limit") << QByteArray("abcdefghij") << qsizetype(8) << qsizetype(8);
    QTest::newRow("half-width katakana are single bytes") << QByteArray("\xcc\xa7\xb2\xd9\xcc\xa7\xb2\xd9\xcc")
                                                          << qsizetype(8) << qsizetype(8);
    // "x" plus three ＝ is 7 bytes; with a limit of 4 only x and one ＝ fit (3 bytes). Looking back
    // from the limit would take the trail 81 at offset 2 for a lead, so boundaries must be found
    // from the start.
    QTest::newRow("trail bytes that look like leads") << "x" + equals << qsizetype(4) << qsizetype(3);
    // Without the x the six bytes pair up from offset 0, so a limit of 5 keeps two ＝, which is 4
    // bytes.
    QTest::newRow("trail bytes that look like leads, even") << equals << qsizetype(5) << qsizetype(4);
    // The limit is reached before the lone lead byte, so both single bytes are kept.
    QTest::newRow("lone lead byte at the end") << QByteArray("ab\x81") << qsizetype(2) << qsizetype(2);
    // A limit of 1 cannot hold a two-byte あ, so nothing is kept.
    QTest::newRow("nothing kept") << a << qsizetype(1) << qsizetype(0);
    QTest::newRow("empty") << QByteArray() << qsizetype(8) << qsizetype(0);
    // 5000001 bytes with a limit of 2048: x plus 1023 あ is 2047, and the 1024th あ would cross the
    // limit.
    QTest::newRow("5 MB, a character across the limit") << "x" + a.repeated(2'500'000) << qsizetype(2048)
                                                         << qsizetype(2047);
    // Without the leading x, 1024 あ end exactly at 2048.
    QTest::newRow("5 MB, a character at the limit") << a.repeated(2'500'000) << qsizetype(2048) << qsizetype(2048);
}

void TextTest::leadingCharactersCutNoCharacterInTwo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, most);
    QFETCH(qsizetype, kept);

    const QByteArrayView start = Cp932::leadingCharacters(bytes, most);
    // The view must be exactly the first `kept` bytes of the input.
    QCOMPARE(start.size(), kept);
    QCOMPARE(start.toByteArray(), bytes.left(kept));
    // What the start shows is what the whole shows up to there.
    const QString shown = Cp932::decode(start);
    // A cut through a character would leave a lone lead byte and so a replacement character.
    QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    QVERIFY(Cp932::decode(bytes).startsWith(shown));
}

// `EditedText` is built from stored bytes and shows their decoded text. `bytesFor` turns an edited
// text back into bytes, keeping the original bytes wherever the text was not touched.
void TextTest::editKeepsTheUntouchedBytes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("crLf");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");

    // ED 40 and FA 5C are two codes of the same character; FF decodes to nothing.
    const QByteArray duplicate("\xED\x40");
    // Unchanged text gives back the stored bytes exactly. This holds even though FF has no
    // character and a fresh encoding of 纊 could pick the other code.
    QTest::newRow("untouched") << duplicate + "\xFF" << false << QStringLiteral("纊\uFFFD") << QStringLiteral("纊\uFFFD")
                               << duplicate + "\xFF" << false;
    // Typing after the duplicate keeps ED 40 and only appends the new byte.
    QTest::newRow("typed after a duplicate code") << duplicate << false << QStringLiteral("纊") << QStringLiteral("纊a")
                                                  << duplicate + "a" << false;
    // Each U+FFFD keeps its own original FF, so an x typed between them lands between the two FF
    // bytes.
    QTest::newRow("typed between undecodable bytes") << QByteArray("\xFF\xFF") << false << QStringLiteral("\uFFFD\uFFFD")
                                                     << QStringLiteral("\uFFFDx\uFFFD") << QByteArray("\xFFx\xFF") << false;
    // Only the replaced character is encoded fresh (新 as 90 56); the bytes on both sides stay as
    // stored.
    QTest::newRow("changed middle") << QByteArray("ab\xFF" "cd") << false << QStringLiteral("ab\uFFFDcd")
                                    << QStringLiteral("ab新cd") << QByteArray("ab\x90\x56" "cd") << false;
    QTest::newRow("emptied") << QByteArray("abc") << false << QStringLiteral("abc") << QString() << QByteArray() << false;
    // The expected bytes lack the emoji, and `refused` is set.
    QTest::newRow("refused in the middle") << QByteArray("abc") << false << QStringLiteral("abc") << QStringLiteral("a😀c")
                                           << QByteArray("ac") << true;
    // In lines mode a stored lone LF is shown as CR LF. Typing elsewhere keeps the LF as stored.
    QTest::newRow("lone line feed kept") << QByteArray("a\nb\r\nc") << true << QStringLiteral("a\r\nb\r\nc")
                                         << QStringLiteral("a\r\nb\r\ncd") << QByteArray("a\nb\r\ncd") << false;
    QTest::newRow("typed after a lone break") << QByteArray("a\rb") << true << QStringLiteral("a\r\nb")
                                              << QStringLiteral("a\r\nxb") << QByteArray("a\rxb") << false;
    // A newly typed break is written as CR LF, while the shown break that was stored as a lone LF
    // keeps its LF.
    QTest::newRow("new line in a lone break's place") << QByteArray("a\nb") << true << QStringLiteral("a\r\nb")
                                                      << QStringLiteral("a\r\n\r\nb") << QByteArray("a\n\r\nb") << false;
    // In one-line mode a stored LF is shown as it is, and it is kept.
    QTest::newRow("breaks as stored") << QByteArray("a\nb") << false << QStringLiteral("a\nb") << QStringLiteral("a\nbc")
                                      << QByteArray("a\nbc") << false;
    // An LF typed into one line is refused, and the expected bytes are the stored ones.
    QTest::newRow("line feed typed into one line") << QByteArray("ab") << false << QStringLiteral("ab")
                                                   << QStringLiteral("a\nb") << QByteArray("ab") << true;
    QTest::newRow("line break typed into lines") << QByteArray("ab") << true << QStringLiteral("ab")
                                                 << QStringLiteral("a\r\nb") << QByteArray("a\r\nb") << false;
    // The NUL is refused; the expected bytes are the text without it.
    QTest::newRow("NUL typed into lines") << QByteArray("a\r\nb") << true << QStringLiteral("a\r\nb")
                                          << QStringLiteral("a\r\n") + QChar(u'\0') + QStringLiteral("b")
                                          << QByteArray("a\r\nb") << true;
}

void TextTest::editKeepsTheUntouchedBytes()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, crLf);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);

    const EditedText text(stored, crLf ? EntryLines::Several : EntryLines::One);
    QCOMPARE(text.shown(), shown);
    const EntryEncoding result = text.bytesFor(edited);
    QCOMPARE(result.bytes, bytes);
    QCOMPARE(result.refused.has_value(), refused);
}

// A full stop is added unless the text is empty or ends in a character at or below U+002E. For
// example, "a," (U+002C) stays, while "/tmp/" (U+002F) gets one.
void TextTest::exceptionBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ends with full stop") << QStringLiteral("done.") << QStringLiteral("done.");
    QTest::newRow("ends below full stop") << QStringLiteral("a,") << QStringLiteral("a,");
    QTest::newRow("ends with slash") << QStringLiteral("/tmp/") << QStringLiteral("/tmp/.");
    QTest::newRow("ends with digit") << QStringLiteral("x 1") << QStringLiteral("x 1.");
    QTest::newRow("ends with letter") << QStringLiteral("list1.dat") << QStringLiteral("list1.dat.");
    QTest::newRow("half-width katakana") << QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ")
                                          << QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ.");
    QTest::newRow("double-byte") << QStringLiteral("ﾌｧｲﾙ /a は開けません") << QStringLiteral("ﾌｧｲﾙ /a は開けません.");
    // Only U+002E itself counts as an ending, so the ideographic full stop still gets a "." after
    // it.
    QTest::newRow("ideographic full stop") << QStringLiteral("終わり。") << QStringLiteral("終わり。.");
    QTest::newRow("not in code page 932") << QStringLiteral("smile 😀") << QStringLiteral("smile 😀.");
}

void TextTest::exceptionBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(::exceptionBoxText(message), shown);
}

void TextTest::baseDir_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("baseDir");
    QTest::addColumn<QString>("list1");
    // The root maps to an empty base, so joining adds a single separator and gives "/list1.dat".
    QTest::newRow("posix root") << "/" << "" << "/list1.dat";
    QTest::newRow("posix nested") << "/home/u/kao" << "/home/u/kao" << "/home/u/kao/list1.dat";
    QTest::newRow("posix trailing separator") << "/home/u/" << "/home/u" << "/home/u/list1.dat";
    // A drive root drops its separator, leaving just "C:"; joining puts a backslash back.
    QTest::newRow("drive root") << "C:\\" << "C:" << "C:\\list1.dat";
    // The drive letter is upper-cased, and backslashes are kept in the joined path.
    QTest::newRow("lower-case drive") << "d:\\tools" << "D:\\tools" << "D:\\tools\\list1.dat";
    QTest::newRow("drive nested") << "D:\\Tools\\Toys" << "D:\\Tools\\Toys" << "D:\\Tools\\Toys\\list1.dat";
    QTest::newRow("drive trailing separator") << "D:\\Tools\\" << "D:\\Tools" << "D:\\Tools\\list1.dat";
    // A 301-character directory must pass through whole, with no cut at 255.
    const QString longDir = QLatin1Char('/') + QString(300, QLatin1Char('x'));
    QTest::newRow("longer than 255") << longDir << longDir << longDir + "/list1.dat";
}

void TextTest::baseDir()
{
    QFETCH(QString, current);
    QFETCH(QString, baseDir);
    QFETCH(QString, list1);
    QCOMPARE(baseDirFor(current), baseDir);
    QCOMPARE(stateFilePath(baseDirFor(current), QStringLiteral("list1.dat")), list1);
}

// QTEST_GUILESS_MAIN provides a QCoreApplication but no GUI application.
QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
