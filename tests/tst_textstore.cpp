// SPDX-License-Identifier: MIT
#include "AppError.h"
#include "TextStore.h"

#include <QTest>

// These declarations let the types serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(TextStoreContent)
Q_DECLARE_METATYPE(EntryArray)

namespace {

// Builds bytes from hex text; QByteArray::fromHex skips the spaces used in these literals.
QByteArray x(const char *hex) { return QByteArray::fromHex(hex); }

// Prefixes one length byte, so the text must be shorter than 256 bytes for the length to fit.
QByteArray shortString(const QByteArray &text) { return char(text.size()) + text; }
// An identifier value: byte 07 followed by a length-prefixed name.
QByteArray ident(const QByteArray &name) { return '\x07' + shortString(name); }
// A short string value: byte 06 followed by a length-prefixed text.
QByteArray str(const QByteArray &text) { return '\x06' + shortString(text); }
// A property record: the path as a short string, then the value bytes exactly as given.
QByteArray rec(const QByteArray &path, const QByteArray &value) { return shortString(path) + value; }

// "TPF0", then the class name and the component name as short strings. The name parameter lets the
// componentName rows put other names in the header.
QByteArray header(const QByteArray &name = "ListBox3") { return "TPF0" + shortString("TListBox") + shortString(name); }
// The two closing zeros end the property records and then the child list, as the "child record"
// and "no end of child list" rows of reads_data rely on.
QByteArray file(const QByteArray &records, const QByteArray &name = "ListBox3")
{
    return header(name) + records + x("00 00");
}

EntryArray entries(std::initializer_list<QByteArray> texts)
{
    EntryArray result;
    for (const QByteArray &text : texts)
        result.append(text);
    return result;
}

const QByteArray hint = x("92 5A 95 B6 82 F0 91 49 91 F0 82 B5 82 DC 82 B7"); // 短文を選択します
const QByteArray fontName = x("82 6C 82 72 20 96 BE 92 A9");                   // ＭＳ 明朝

// The full 282-byte stream that writesWorkedExample produces and readsWorkedExample reads back to
// exampleRecords.
const QByteArray example = x("54 50 46 30"
                             "08 54 4C 69 73 74 42 6F 78"
                             "08 4C 69 73 74 42 6F 78 33"
                             "04 4C 65 66 74 02 06"
                             "03 54 6F 70 02 08"
                             "05 57 69 64 74 68 03 A7 00"
                             "06 48 65 69 67 68 74 02 50"
                             "04 48 69 6E 74 06 10 92 5A 95 B6 82 F0 91 49 91 F0 82 B5 82 DC 82 B7"
                             "0C 46 6F 6E 74 2E 43 68 61 72 73 65 74 07 10 53 48 49 46 54 4A 49 53 5F 43 48 41 52 53 45 54"
                             "0A 46 6F 6E 74 2E 43 6F 6C 6F 72 07 0C 63 6C 57 69 6E 64 6F 77 54 65 78 74"
                             "0B 46 6F 6E 74 2E 48 65 69 67 68 74 02 F4"
                             "09 46 6F 6E 74 2E 4E 61 6D 65 06 09 82 6C 82 72 20 96 BE 92 A9"
                             "0A 46 6F 6E 74 2E 53 74 79 6C 65 0B 00"
                             "0A 49 74 65 6D 48 65 69 67 68 74 02 0C"
                             "0D 49 74 65 6D 73 2E 53 74 72 69 6E 67 73 01 06 01 41 06 04 41 0D 0A 42 00"
                             "0B 4D 75 6C 74 69 53 65 6C 65 63 74 09"
                             "0A 50 61 72 65 6E 74 46 6F 6E 74 08"
                             "0E 50 61 72 65 6E 74 53 68 6F 77 48 69 6E 74 08"
                             "08 53 68 6F 77 48 69 6E 74 09"
                             "08 54 61 62 4F 72 64 65 72 02 00"
                             "00"
                             "00");
// Where the worked example's property records start, and where they end.
const int exampleRecordStarts[] = {22, 29, 35, 44, 53, 76, 107, 132, 146, 167, 180, 193, 218, 231, 243, 259, 269, 280};
// The index of Items.Strings in both exampleRecords and exampleRecordStarts. Its record runs from
// byte 193 to byte 218, 25 bytes in all.
const int itemsRecord = 11;

// Only the hint and font name are set; every other field keeps TextStoreContent's defaults.
// writesWorkedExample shows that those defaults produce the worked example.
TextStoreContent exampleContent()
{
    TextStoreContent content;
    content.hint = hint;
    content.fontName = fontName;
    return content;
}

// The second entry holds a CR LF inside one entry, not a break between entries.
EntryArray exampleEntries() { return entries({"A", "A\r\nB"}); }

// Bytes 20–7E are kept and all others become \xNN with two lowercase hex digits. Bytes from 80 up
// are negative as char, so they fail the first test; quint8 then prints them as 80–ff.
QString printable(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes) {
        if (c >= 0x20 && c < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(quint8(c), 2, 16, QLatin1Char('0'));
    }
    return text;
}

// One overload per StoreValue alternative; a set shows as "set" followed by its bit value.
QString describe(const StoreValue &value)
{
    struct {
        QString operator()(Nil) const { return QStringLiteral("nil"); }
        QString operator()(qint32 number) const { return QString::number(number); }
        QString operator()(bool flag) const { return flag ? QStringLiteral("true") : QStringLiteral("false"); }
        QString operator()(const QByteArray &text) const { return printable(text); }
        QString operator()(quint8 set) const { return QStringLiteral("set ") + QString::number(set); }
    } visitor;
    return std::visit(visitor, value);
}

// Keeps every delivered record as "Path=value", in delivery order.
class RecordingSink : public TextStoreSink {
public:
    QStringList records;

    void setName(const QByteArray &name) override { records << QStringLiteral("Name=") + printable(name); }
    // Records use storePropertyPath's spelling, so a path read in another letter case is reported
    // in canonical form.
    void setProperty(StoreProperty property, const StoreValue &value) override
    {
        records << QString::fromLatin1(storePropertyPath(property)) + u'=' + describe(value);
    }
    // Entries are joined with "|", so an empty entry shows as nothing between two bars.
    void setEntries(EntryArray entries) override
    {
        QStringList texts;
        for (qsizetype i = 0; i < entries.size(); ++i)
            texts << printable(entries.at(i).toByteArray());
        records << QStringLiteral("Items.Strings=[") + texts.join(u'|') + u']';
    }
};

// Rebuilds what the writer was given, starting from what an absent record means.
class ContentSink : public TextStoreSink {
public:
    // Every field the sink is given replaces the matching field of `content`; all others keep the
    // values set up in the constructor.
    TextStoreContent content;
    EntryArray entries;
    QStringList unexpected;

    // These four start at the values that the rows of content_data show the writer leaves out.
    // Each is overwritten only when the stream carries its record.
    ContentSink()
    {
        content.multiSelect = false;
        content.parentFont = true;
        content.parentShowHint = true;
        content.tabOrder = -1;
    }
    // The writer puts the same name in the header, so any rename in a round trip is unexpected.
    void setName(const QByteArray &name) override { unexpected << QString::fromLatin1(name); }
    void setEntries(EntryArray read) override { entries = std::move(read); }
    // std::get throws std::bad_variant_access when a value arrives in another alternative, which
    // fails the test. Any property not listed falls to the default branch and is counted as
    // unexpected.
    void setProperty(StoreProperty property, const StoreValue &value) override
    {
        const auto number = [&] { return std::get<qint32>(value); };
        const auto flag = [&] { return std::get<bool>(value); };
        const auto text = [&] { return std::get<QByteArray>(value); };
        switch (property) {
        case StoreProperty::Left: content.left = number(); break;
        case StoreProperty::Top: content.top = number(); break;
        case StoreProperty::Width: content.width = number(); break;
        case StoreProperty::Height: content.height = number(); break;
        case StoreProperty::Hint: content.hint = text(); break;
        case StoreProperty::ImeName: content.imeName = text(); break;
        case StoreProperty::ParentFont: content.parentFont = flag(); break;
        case StoreProperty::FontCharset: content.fontCharset = number(); break;
        case StoreProperty::FontColor: content.fontColor = number(); break;
        case StoreProperty::FontHeight: content.fontHeight = number(); break;
        case StoreProperty::FontName: content.fontName = text(); break;
        case StoreProperty::FontStyle: content.fontStyle = std::get<quint8>(value); break;
        case StoreProperty::ItemHeight: content.itemHeight = number(); break;
        case StoreProperty::MultiSelect: content.multiSelect = flag(); break;
        case StoreProperty::ParentShowHint: content.parentShowHint = flag(); break;
        case StoreProperty::ShowHint: content.showHint = flag(); break;
        case StoreProperty::TabOrder: content.tabOrder = number(); break;
        default: unexpected << QString::fromLatin1(storePropertyPath(property)); break;
        }
    }
};

// mainform_1 is already taken, so a window name that clashes gets the suffix _2, as the
// componentName rows show for MainForm and mainform. ListBox1 and ListBox2 are taken component
// names.
StoreNames testNames()
{
    StoreNames names;
    names.windowNames = {"MainForm", "EditForm", "mainform_1"};
    names.componentNames = {"ListBox1", "ListBox2", "PageControl1"};
    return names;
}

struct Outcome {
    QStringList records;
    std::optional<AppError> error;
};

// Records are kept even when reading throws, so a test can check what was delivered before the
// failure.
Outcome read(const QByteArray &bytes)
{
    Outcome outcome;
    RecordingSink sink;
    try {
        readTextStore(bytes, testNames(), sink);
    } catch (const AppError &error) {
        outcome.error = error;
    }
    outcome.records = sink.records;
    return outcome;
}

const QString streamRead = QStringLiteral("ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
const QString badFormat = QStringLiteral("不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ");
const QString badValue = QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨの値です");
const QString noProperty = QStringLiteral("ﾌﾟﾛﾊﾟﾃｨが存在しません");
const QString badPath = QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨのﾊﾟｽです");

// An error inside a record is prefixed with the component name and the record's path. The name is
// ListBox3 unless a Name record has renamed the component.
QString wrapped(const QString &path, const QString &message, const QString &name = QStringLiteral("ListBox3"))
{
    return name + u'.' + path + QStringLiteral(" の読み込み中のｴﾗｰ : ") + message;
}

// The records of the worked example in file order; the font colour arrives as a number.
const QStringList exampleRecords{
    "Left=6", "Top=8", "Width=167", "Height=80", "Hint=" + printable(hint), "Font.Charset=128",
    "Font.Color=-2147483640", "Font.Height=-12", "Font.Name=" + printable(fontName), "Font.Style=set 0",
    "ItemHeight=12", "Items.Strings=[A|A\\x0d\\x0aB]", "MultiSelect=true", "ParentFont=false",
    "ParentShowHint=false", "ShowHint=true", "TabOrder=0",
};

} // namespace

class TextStoreTest : public QObject {
    Q_OBJECT
private slots:
    void writesWorkedExample();
    void readsWorkedExample_data();
    void readsWorkedExample();
    void content_data();
    // This slot and roundTrips_data reuse the content_data rows.
    void writesRecordsUnderTheirConditions_data() { content_data(); }
    void writesRecordsUnderTheirConditions();
    void roundTrips_data() { content_data(); }
    void roundTrips();
    void reads_data();
    void reads();
    void componentName_data();
    void componentName();
    void cutAtEveryOffset();
};

void TextStoreTest::writesWorkedExample()
{
    // Checks the size first, so a slip in the hex literal shows up as a size mismatch.
    QCOMPARE(example.size(), 282);
    QCOMPARE(writeTextStore(exampleContent(), exampleEntries()), example);

    // Without entries the Items.Strings record is left out entirely, not written as an empty list:
    // 282 − 25 = 257 bytes.
    const QByteArray empty = writeTextStore(exampleContent(), EntryArray());
    QCOMPARE(empty.size(), 257);
    QCOMPARE(empty, example.left(193) + example.mid(218));
}

void TextStoreTest::readsWorkedExample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("two entries") << example << exampleRecords;
    QStringList withoutEntries = exampleRecords;
    withoutEntries.removeAt(itemsRecord);
    // The stream without the Items.Strings record reads as the same records minus that one.
    QTest::newRow("empty list") << example.left(193) + example.mid(218) << withoutEntries;
}

void TextStoreTest::readsWorkedExample()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    const Outcome outcome = read(bytes);
    QVERIFY2(!outcome.error, qPrintable(outcome.error ? outcome.error->message() : QString()));
    QCOMPARE(outcome.records, records);
}

// `present` lists byte fragments the written stream must contain; `absent` lists fragments it must
// not contain.
void TextStoreTest::content_data()
{
    QTest::addColumn<TextStoreContent>("content");
    QTest::addColumn<EntryArray>("entries");
    QTest::addColumn<QByteArrayList>("present");
    QTest::addColumn<QByteArrayList>("absent");

    QTest::newRow("worked example") << exampleContent() << exampleEntries() << QByteArrayList() << QByteArrayList();

    TextStoreContent c = exampleContent();
    c.left = -12;
    c.width = 40000;
    c.height = -129;
    // INT_MIN is written as −2147483647 − 1 because 2147483648 does not fit an int literal.
    c.top = -2147483647 - 1;
    // Each integer is written in the narrowest form that holds it, least significant byte first.
    // −12 fits one byte, −129 takes two (7F FF), and 40000 and INT_MIN take four.
    QTest::newRow("integer sizes") << c << EntryArray()
                                   << QByteArrayList{rec("Left", x("02 F4")), rec("Top", x("04 00 00 00 80")),
                                                     rec("Width", x("04 40 9C 00 00")), rec("Height", x("03 7F FF"))}
                                   << QByteArrayList{"Items.Strings"};

    const QByteArray a255(255, 'a'), b256(256, 'b');
    // 255 bytes still fit a short string (06 FF); 256 need the long form, 0C followed by the
    // four-byte length 00 01 00 00.
    QTest::newRow("255 and 256 bytes") << exampleContent() << entries({a255, b256})
                                       << QByteArrayList{x("01 06 FF") + a255 + x("0C 00 01 00 00") + b256 + x("00")}
                                       << QByteArrayList();

    QByteArray longEntry(5000, 'z');
    longEntry.replace(100, 2, "\r\n");
    // 5000 is 0x1388, hence 88 13 00 00. Empty entries are written as 06 00, and the CR LF at
    // offset 100 stays inside the entry.
    QTest::newRow("empty and 5000-byte entries") << exampleContent() << entries({"", longEntry, ""})
                                                 << QByteArrayList{x("01 06 00 0C 88 13 00 00") + longEntry + x("06 00 00")}
                                                 << QByteArrayList();

    c = exampleContent();
    c.hint = QByteArray(300, 'h');
    c.imeName = "IME";
    // A 300-byte hint (0x12C) takes the long form; a short IME name takes the short one.
    QTest::newRow("long hint and ime name") << c << entries({"x"})
                                            << QByteArrayList{rec("Hint", x("0C 2C 01 00 00") + c.hint)
                                                              + rec("ImeName", str("IME"))}
                                            << QByteArrayList();

    c = exampleContent();
    c.fontCharset = 3;
    c.fontColor = 0x123456;
    // This charset and colour are written as plain integers.
    QTest::newRow("unnamed charset and colour") << c << EntryArray()
                                                << QByteArrayList{rec("Font.Charset", x("02 03")),
                                                                  rec("Font.Color", x("04 56 34 12 00"))}
                                                << QByteArrayList();

    c.fontCharset = 255;
    c.fontColor = 0x0000FF;
    // These two values are written as identifiers instead of integers.
    QTest::newRow("named charset and colour") << c << EntryArray()
                                              << QByteArrayList{rec("Font.Charset", ident("OEM_CHARSET")),
                                                                rec("Font.Color", ident("clRed"))}
                                              << QByteArrayList();

    c = exampleContent();
    // The members are ORed in another order, yet are written in the fixed order Bold, Underline,
    // StrikeOut.
    c.fontStyle = quint8(FontStyle::StrikeOut) | quint8(FontStyle::Bold) | quint8(FontStyle::Underline);
    QTest::newRow("style set in member order")
        << c << EntryArray()
        << QByteArrayList{rec("Font.Style", x("0B") + shortString("fsBold") + shortString("fsUnderline")
                                                + shortString("fsStrikeOut") + x("00"))}
        << QByteArrayList();

    c = exampleContent();
    c.parentFont = true;
    // Nothing in this row's expectations mentions a Font. record, and the cleared name keeps the
    // round trip from expecting one back.
    c.fontName.clear(); // not written, so not read back either
    QTest::newRow("parent font") << c << exampleEntries() << QByteArrayList() << QByteArrayList{"Font.", "ParentFont"};

    c = exampleContent();
    // The absent check uses shortString("Hint") because a bare "Hint" would also match inside
    // ShowHint and ParentShowHint.
    c.hint.clear();
    c.fontName.clear();
    c.multiSelect = false;
    c.tabOrder = -1;
    QTest::newRow("empty hint and font name, single selection, no tab order")
        << c << exampleEntries() << QByteArrayList()
        << QByteArrayList{shortString("Hint"), "Font.Name", "MultiSelect", "TabOrder"};

    c = exampleContent();
    // When the parent decides, neither ParentShowHint nor ShowHint is written.
    c.parentShowHint = true;
    QTest::newRow("parent decides the hint") << c << exampleEntries() << QByteArrayList()
                                             << QByteArrayList{"ParentShowHint", "ShowHint"};

    c = exampleContent();
    c.showHint = false;
    c.tabOrder = 3;
    // ShowHint false is written as 08; these two are the last records, right before the closing
    // zeros.
    QTest::newRow("hint hidden") << c << exampleEntries()
                                 << QByteArrayList{rec("ShowHint", x("08")) + rec("TabOrder", x("02 03")) + x("00 00")}
                                 << QByteArrayList();
}

void TextStoreTest::writesRecordsUnderTheirConditions()
{
    QFETCH(TextStoreContent, content);
    QFETCH(EntryArray, entries);
    QFETCH(QByteArrayList, present);
    QFETCH(QByteArrayList, absent);
    const QByteArray bytes = writeTextStore(content, entries);
    // Whatever the content, the stream opens with the default header and the component name
    // ListBox3.
    QVERIFY(bytes.startsWith(header()));
    for (const QByteArray &fragment : present)
        QVERIFY2(bytes.contains(fragment), qPrintable(printable(fragment)));
    for (const QByteArray &fragment : absent)
        QVERIFY2(!bytes.contains(fragment), fragment.constData());
}

void TextStoreTest::roundTrips()
{
    QFETCH(TextStoreContent, content);
    QFETCH(EntryArray, entries);
    ContentSink sink;
    readTextStore(writeTextStore(content, entries), testNames(), sink);
    QCOMPARE(sink.unexpected, QStringList());
    // Relies on TextStoreContent and EntryArray equality comparing every field and entry.
    QVERIFY(sink.content == content);
    QVERIFY(sink.entries == entries);
}

// Each row gives the records as RecordingSink formats them and the expected error message, empty
// when reading must succeed.
void TextStoreTest::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("error"); // empty: none

    const QByteArray left = rec("Left", x("02 06"));

    // A repeated property is delivered once per record, in file order.
    QTest::newRow("file order") << file(rec("Top", x("02 08")) + left + rec("Top", x("02 09")))
                                << QStringList{"Top=8", "Left=6", "Top=9"} << QString();
    // Paths and identifiers match in any letter case and are reported in canonical spelling.
    QTest::newRow("any letter case")
        << file(rec("font.color", ident("clwindowTEXT")) + rec("LEFT", x("03 A7 00"))
                + rec("items.STRINGS", x("01 06 01 41 00")) + rec("visible", ident("fALSE")))
        << QStringList{"Font.Color=-2147483640", "Left=167", "Items.Strings=[A]", "Visible=false"} << QString();
    // Integers are sign-extended from their width: F4 gives −12, 00 80 gives −32768, and FF FF FF
    // FF gives −1.
    QTest::newRow("integers sign-extended")
        << file(rec("Width", x("04 40 9C 00 00")) + rec("Font.Height", x("02 F4")) + rec("Top", x("03 00 80"))
                + rec("Tag", x("04 FF FF FF FF")))
        << QStringList{"Width=40000", "Font.Height=-12", "Top=-32768", "Tag=-1"} << QString();
    QTest::newRow("named integers")
        << file(rec("Font.Charset", ident("shiftjis_charset")) + rec("Font.Charset", x("02 03"))
                + rec("Color", ident("clNone")) + rec("Cursor", ident("CRHANDPOINT")) + rec("DragCursor", x("02 FE")))
        << QStringList{"Font.Charset=128", "Font.Charset=3", "Color=536870911", "Cursor=-21", "DragCursor=-2"}
        << QString();
    QTest::newRow("enumerations by canonical name")
        << file(rec("Align", ident("ALCLIENT")) + rec("Font.Pitch", ident("fpfixed")) + rec("ImeMode", ident("imHira"))
                + rec("Style", ident("lbOwnerDrawVariable")))
        << QStringList{"Align=alClient", "Font.Pitch=fpFixed", "ImeMode=imHira", "Style=lbOwnerDrawVariable"}
        << QString();
    QTest::newRow("booleans") << file(rec("Sorted", x("09")) + rec("Enabled", x("08")) + rec("Ctl3D", ident("True")))
                              << QStringList{"Sorted=true", "Enabled=false", "Ctl3D=true"} << QString();
    QTest::newRow("strings") << file(rec("Hint", x("0C 03 00 00 00") + "abc") + rec("ImeName", x("06 00")))
                             << QStringList{"Hint=abc", "ImeName="} << QString();
    QTest::newRow("style set")
        << file(rec("Font.Style", x("0B") + shortString("fsItalic") + shortString("FSBOLD") + x("00")))
        << QStringList{"Font.Style=set 3"} << QString();
    QTest::newRow("nil clears event and menu") << file(rec("OnClick", x("0D")) + rec("PopupMenu", x("0D")))
                                               << QStringList{"OnClick=nil", "PopupMenu=nil"} << QString();
    // Item heights of 0 and −1 are dropped without an error; only 20 is delivered.
    QTest::newRow("row height below 1 ignored")
        << file(rec("ItemHeight", x("02 00")) + rec("ItemHeight", x("02 FF")) + rec("ItemHeight", x("02 14")))
        << QStringList{"ItemHeight=20"} << QString();
    // A list of three entries: an empty one, a long-form one holding CR LF, and a short one.
    QTest::newRow("entries") << file(rec("Items.Strings", x("01 06 00 0C 03 00 00 00 78 0D 0A 06 01 79 00")))
                             << QStringList{"Items.Strings=[|x\\x0d\\x0a|y]"} << QString();
    QTest::newRow("no entries") << file(rec("Items.Strings", x("01 00"))) << QStringList{"Items.Strings=[]"}
                                << QString();
    // After the Name record renames the component, later errors carry the new name.
    QTest::newRow("renamed by Name") << file(rec("Name", str("Pocket")) + rec("Foo", x("02 00")))
                                     << QStringList{"Name=Pocket"} << wrapped("Foo", noProperty, "Pocket");
    // A window name is renamed with a suffix, just as in the header; see componentName_data.
    QTest::newRow("Name of a window") << file(rec("name", str("editform"))) << QStringList{"Name=editform_1"}
                                      << QString();
    // A Name equal to the current name is not delivered at all.
    QTest::newRow("Name kept") << file(rec("Name", str("ListBox3"))) << QStringList() << QString();
    // Here a Name record clashes, so the error is wrapped and of the Read kind. The same clash in
    // the header gives an unwrapped Component error.
    QTest::newRow("Name used")
        << file(left + rec("Name", str("ListBox1"))) << QStringList{"Left=6"}
        << wrapped("Name", QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名 ListBox1 はすでに使われています"));
    QTest::newRow("Name not an identifier") << file(rec("Name", x("0C 03 00 00 00") + "a.b")) << QStringList()
                                            << wrapped("Name", QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名に ''a.b'' は使えません"));
    // Bytes after the closing zeros are ignored.
    QTest::newRow("bytes after the end ignored") << file(left) + "TPF0junk" << QStringList{"Left=6"} << QString();
    // A byte F0 after the signature is accepted before the class name.
    QTest::newRow("flags byte") << "TPF0\xF0" + header().mid(4) + left + x("00 00") << QStringList{"Left=6"}
                                << QString();
    // After F2, a value follows before the class name and is skipped here. When that value is a
    // string instead of an integer, the next row expects the unwrapped badValue.
    QTest::newRow("flags byte and integer") << "TPF0" + x("F2 04 01 02 03 04") + header().mid(4) + left + x("00 00")
                                            << QStringList{"Left=6"} << QString();
    QTest::newRow("flags byte and no integer")
        << "TPF0" + x("F2 06 00") + header().mid(4) + left + x("00 00") << QStringList() << badValue;

    QTest::newRow("unknown property") << file(left + rec("Colour", x("02 00"))) << QStringList{"Left=6"}
                                      << wrapped("Colour", noProperty);
    QTest::newRow("unknown font property") << file(rec("Font.Weight", x("02 00"))) << QStringList()
                                           << wrapped("Font.Weight", noProperty);
    QTest::newRow("path ends in a dot") << file(rec("Font.", x("02 00"))) << QStringList()
                                        << wrapped("Font.", noProperty);
    QTest::newRow("path through an integer") << file(rec("Left.X", x("02 00"))) << QStringList()
                                             << wrapped("Left.X", badPath);
    QTest::newRow("path through the entries") << file(rec("Items.Strings.Count", x("02 00"))) << QStringList()
                                              << wrapped("Items.Strings.Count", badPath);
    QTest::newRow("object as a value") << file(rec("Font", x("0D"))) << QStringList() << wrapped("Font", badValue);
    QTest::newRow("string for an integer") << file(rec("Width", str("A"))) << QStringList()
                                           << wrapped("Width", badValue);
    QTest::newRow("name for a plain integer") << file(rec("Width", ident("clRed"))) << QStringList()
                                              << wrapped("Width", badValue);
    QTest::newRow("unknown colour name") << file(rec("Font.Color", ident("clPink"))) << QStringList()
                                         << wrapped("Font.Color", badValue);
    QTest::newRow("True for an enumeration") << file(rec("Align", x("09"))) << QStringList()
                                             << wrapped("Align", badValue);
    QTest::newRow("unknown enumeration name") << file(rec("Align", ident("alMiddle"))) << QStringList()
                                              << wrapped("Align", badValue);
    QTest::newRow("integer for a boolean") << file(rec("Visible", x("02 01"))) << QStringList()
                                           << wrapped("Visible", badValue);
    QTest::newRow("identifier for a string") << file(rec("Hint", ident("abc"))) << QStringList()
                                             << wrapped("Hint", badValue);
    QTest::newRow("unknown style member")
        << file(rec("Font.Style", x("0B") + shortString("fsShadow") + x("00"))) << QStringList()
        << wrapped("Font.Style", badValue);
    QTest::newRow("handler name") << file(rec("OnClick", ident("ListBox3Click"))) << QStringList()
                                  << wrapped("OnClick", badValue);
    QTest::newRow("menu name") << file(rec("PopupMenu", ident("PopupMenu1"))) << QStringList()
                               << wrapped("PopupMenu", badValue);
    QTest::newRow("entries not a list") << file(rec("Items.Strings", str("A"))) << QStringList()
                                        << wrapped("Items.Strings", badValue);
    // Entries read before the bad value are still delivered before the error.
    QTest::newRow("integer among entries") << file(rec("Items.Strings", x("01 06 01 41 02 05 00")))
                                           << QStringList{"Items.Strings=[A]"} << wrapped("Items.Strings", badValue);
    QTest::newRow("list among entries") << file(rec("Items.Strings", x("01 01 00 00"))) << QStringList{"Items.Strings=[]"}
                                        << wrapped("Items.Strings", badValue);
    QTest::newRow("cut inside the entries") << header() + left + rec("Items.Strings", x("01 06 01 41 06 04 41 0D"))
                                            << QStringList{"Left=6", "Items.Strings=[A]"}
                                            << wrapped("Items.Strings", streamRead);
    // A declared length beyond the bytes present gives the stream read error.
    QTest::newRow("huge long string") << file(rec("Hint", x("0C FF FF FF 7F")) + QByteArray(260, 'a'))
                                      << QStringList() << wrapped("Hint", streamRead);
    QTest::newRow("huge long entry") << file(rec("Items.Strings", x("01 06 01 41 0C FF FF FF FF")) + QByteArray(260, 'a'))
                                     << QStringList{"Items.Strings=[A]"} << wrapped("Items.Strings", streamRead);
    // A child record after the properties is refused as a bad format, without the record prefix.
    QTest::newRow("child record") << header() + left + x("00 01") + header().mid(4) + x("00 00 00")
                                  << QStringList{"Left=6"} << badFormat;
    QTest::newRow("no end of child list") << header() + left + x("00") << QStringList{"Left=6"} << streamRead;
    QTest::newRow("fourth byte 31") << "TPF1" + file(left).mid(4) << QStringList() << badFormat;
    QTest::newRow("0 bytes") << QByteArray() << QStringList() << streamRead;
    QTest::newRow("3 bytes") << QByteArray("TPF") << QStringList() << streamRead;
}

// Every error the reader raises for a stream must be of the Read kind.
void TextStoreTest::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QFETCH(QString, error);
    const Outcome outcome = read(bytes);
    QCOMPARE(outcome.records, records);
    QCOMPARE(outcome.error ? outcome.error->message() : QString(), error);
    if (outcome.error)
        QCOMPARE(outcome.error->kind(), AppError::Kind::Read);
}

// Each row puts `name` in the header. Names are compared in any letter case: the component's own
// name spelled differently is still a rename, and a taken name in any case is refused.
void TextStoreTest::componentName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("error"); // an EComponentError's message; empty: none

    const QString invalid = QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名に ''%1'' は使えません");
    const QString used = QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名 %1 はすでに使われています");

    QTest::newRow("own name") << QByteArray("ListBox3") << QStringList{"Left=6"} << QString();
    QTest::newRow("other name") << QByteArray("_x9") << QStringList{"Name=_x9", "Left=6"} << QString();
    QTest::newRow("own name in other case") << QByteArray("listbox3") << QStringList{"Name=listbox3", "Left=6"}
                                            << QString();
    QTest::newRow("window name") << QByteArray("EditForm") << QStringList{"Name=EditForm_1", "Left=6"} << QString();
    QTest::newRow("window name, first suffix taken") << QByteArray("MainForm")
                                                     << QStringList{"Name=MainForm_2", "Left=6"} << QString();
    QTest::newRow("window name in other case") << QByteArray("mainform") << QStringList{"Name=mainform_2", "Left=6"}
                                               << QString();
    QTest::newRow("leading digit") << QByteArray("1abc") << QStringList() << invalid.arg("1abc");
    QTest::newRow("hyphen") << QByteArray("a-b") << QStringList() << invalid.arg("a-b");
    QTest::newRow("empty") << QByteArray() << QStringList() << invalid.arg("");
    QTest::newRow("katakana") << x("D8 BD C4") << QStringList() << invalid.arg(QStringLiteral("ﾘｽﾄ"));
    QTest::newRow("another component") << QByteArray("ListBox1") << QStringList() << used.arg("ListBox1");
    QTest::newRow("another component in other case") << QByteArray("listbox1") << QStringList()
                                                     << used.arg("listbox1");
}

void TextStoreTest::componentName()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, records);
    QFETCH(QString, error);
    // Header names are checked before any record, so a refused name delivers nothing, not even
    // Left.
    const Outcome outcome = read(file(rec("Left", x("02 06")), name));
    QCOMPARE(outcome.records, records);
    QCOMPARE(outcome.error ? outcome.error->message() : QString(), error);
    if (outcome.error)
        QCOMPARE(outcome.error->kind(), AppError::Kind::Component);
}

// Reads every proper prefix of the worked example and predicts the records delivered and the exact
// error for each cut.
void TextStoreTest::cutAtEveryOffset()
{
    // 18 boundaries make 17 records; the last boundary, 280, is where the two closing zeros begin.
    const int recordCount = int(std::size(exampleRecordStarts)) - 1;
    for (int size = 0; size < example.size(); ++size) {
        int record = 0;
        // `record` counts the records that end at or before the cut. For example, a cut at 30
        // gives 1: Left is whole and Top has begun at 29.
        while (record < recordCount && exampleRecordStarts[record + 1] <= size)
            ++record;
        QStringList records = exampleRecords.mid(0, record);
        QString message = streamRead;
        if (record < recordCount) {
            const int start = exampleRecordStarts[record];
            // The byte at `start` is the path's length, so values begin after the length byte and
            // the path. For Top at 29 with its three-letter path, that is 33.
            const int valueStart = start + 1 + example[start];
            // Once the path has been read, the error is wrapped with that path; a cut inside the
            // path gives the plain stream error.
            if (size >= valueStart) {
                message = wrapped(QString::fromLatin1(example.mid(start + 1, example[start])), streamRead);
                // Once the list tag is read, the entries read so far replace the list.
                if (record == itemsRecord && size > valueStart)
                    records << (size < 211 ? QStringLiteral("Items.Strings=[]")
                                : size < 217 ? QStringLiteral("Items.Strings=[A]")
                                             : exampleRecords[record]);
            }
        }
        const Outcome outcome = read(example.left(size));
        const QByteArray where = "cut at " + QByteArray::number(size);
        QVERIFY2(outcome.error, where.constData());
        QVERIFY2(outcome.error->kind() == AppError::Kind::Read, where.constData());
        // The failure text names the cut size, so a failing prefix can be found directly.
        QVERIFY2(outcome.error->message() == message, (where + ": " + outcome.error->message().toUtf8()).constData());
        QVERIFY2(outcome.records == records, (where + ": " + outcome.records.join(u' ').toUtf8()).constData());
    }
}

// QTEST_APPLESS_MAIN runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TextStoreTest)
#include "tst_textstore.moc"
