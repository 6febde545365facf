// SPDX-License-Identifier: MIT
// Every glyph of an entry shows whole in its row: the ink of a row reaches as
// high above and as low below the baseline as the same text drawn unclipped
// in the same font. Registered at 100 % and at 150 % scaling.
#include "Application.h"
#include "Cp932.h"
#include "EntryListModel.h"
#include "FakeDialogs.h"
#include "FontSubstitutes.h"
#include "StateFilesOnDisk.h"
#include "TMainForm.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Each text follows an "H " whose bottom marks the baseline in either
// picture; the space keeps the H's columns apart from the glyphs.
const QString anchor = QStringLiteral("H ");

// The inked pixel rows of a picture, in device pixels from the baseline:
// negative above it.
struct Ink {
    int top;
    int bottom;
};

// How much ink a pixel holds: how far it lies from the background. Rows and
// columns add up their pixels, so that a stroke spread over two pixels by a
// position between them counts as much as one pixel of it.
int inkOf(QRgb pixel, QRgb background)
{
    return qAbs(qGray(pixel) - qGray(background));
}

// A sum of ink that a glance sees.
constexpr int visible = 24;

std::optional<Ink> inkOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(image.width() - 1, image.height() / 2);
    const auto ink = [&](int x, int y) { return inkOf(image.pixel(x, y), background); };
    const auto columnInked = [&](int x) {
        int sum = 0;
        for (int y = 0; y < image.height(); ++y)
            sum += ink(x, y);
        return sum > visible;
    };
    const auto rowInked = [&](int y, int from, int to) {
        int sum = 0;
        for (int x = from; x < to; ++x)
            sum += ink(x, y);
        return sum > visible;
    };
    int anchorStart = 0;
    while (anchorStart < image.width() && !columnInked(anchorStart))
        ++anchorStart;
    int anchorEnd = anchorStart;
    while (anchorEnd < image.width() && columnInked(anchorEnd))
        ++anchorEnd;
    int baseline = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (rowInked(y, anchorStart, anchorEnd))
            baseline = y + 1;
        if (rowInked(y, 0, image.width())) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (baseline < 0)
        return std::nullopt;
    return Ink{top - baseline, bottom - baseline};
}

// The text drawn black on white with nothing to clip it.
QImage unclipped(const QString &text, const QFont &font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 4 * font.pixelSize(), 4 * font.pixelSize());
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(font.pixelSize(), 2 * font.pixelSize()), text);
    return image;
}

QString described(const Ink &ink)
{
    return QStringLiteral("%1..%2").arg(ink.top).arg(ink.bottom);
}

void compareWithUnclipped(const QImage &row, const QString &text, const QFont &font, qreal ratio)
{
    const std::optional<Ink> shown = inkOf(row);
    const std::optional<Ink> whole = inkOf(unclipped(text, font, ratio));
    QVERIFY(whole);
    QVERIFY2(shown, "the row shows nothing");
    const QString message = QStringLiteral("row ink %1, unclipped %2 (device pixels from the baseline)")
                                .arg(described(*shown), described(*whole));
    QVERIFY2(shown->top <= whole->top && shown->bottom >= whole->bottom, qPrintable(message));
}

struct ListOnPage {
    const char *name;
    int page;
};
const ListOnPage lists[] = {{"ListBox1", 0}, {"ListBox2", 1}, {"ListBox3", 2}};

} // namespace

class ListGlyphsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsShowEveryGlyphWhole_data();
    void rowsShowEveryGlyphWhole();
    void rowsShowGlyphsBeyondCodePage932Whole_data();
    void rowsShowGlyphsBeyondCodePage932Whole();

private:
    QListView *showList(const QString &name, int page)
    {
        form->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(page);
        auto *view = form->findChild<QListView *>(name);
        Q_ASSERT(view);
        return view;
    }

    std::unique_ptr<FakeDialogs> dialogs;
    StateFilesOnDisk stateFiles;
    std::unique_ptr<TMainForm> form;
};

void ListGlyphsTest::init()
{
    dialogs = std::make_unique<FakeDialogs>();
    form = std::make_unique<TMainForm>(stateFiles);
    dialogs->exceptions.clear(); // no state files here
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ListGlyphsTest::cleanup()
{
    form.reset();
    dialogs.reset();
}

void ListGlyphsTest::rowsShowEveryGlyphWhole_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    // From the top of the em box to its bottom, and the faces that lost them.
    const std::pair<const char *, const char16_t *> glyphs[] = {
        {"fullwidth macron", u"￣"},
        {"fullwidth low line", u"＿"},
        {"halfwidth semi-voiced mark", u"ﾟ"},
        {"voiced mark", u"゛"},
        {"circumflex", u"^"},
        {"fullwidth circumflex", u"＾"},
        {"low line", u"_"},
        {"vertical line", u"|"},
        {"diaeresis", u"¨"},
        {"acute accent", u"´"},
        {"grave accent", u"`"},
        {"iteration mark", u"ヽ"},
        {"katakana no", u"ノ"},
        {"intersection", u"∩"},
        {"box corner down left", u"┐"},
        {"box corner up left", u"┘"},
        {"heavy box vertical", u"┃"},
        {"square root", u"√"},
        {"cyrillic short i", u"Й"},
        {"n-ary summation", u"∑"},
        {"hiragana ge", u"げ"},
        {"rising face", u"(￣▽￣)"},
        {"fullwidth face", u"（￣ω￣）"},
        {"only macrons", u"￣￣￣￣"},
        {"kneeling figure", u"_|￣|○"},
        {"smiling face", u"（＾＿＾）"},
        {"bowing face", u"m(_ _)m"},
    };
    for (const ListOnPage &list : lists)
        for (const auto &[name, text] : glyphs)
            QTest::addRow("%s in %s", name, list.name) << QString::fromLatin1(list.name) << list.page << QString::fromUtf16(text);
}

void ListGlyphsTest::rowsShowEveryGlyphWhole()
{
    QFETCH(QString, list);
    QFETCH(int, page);
    QFETCH(QString, text);
    QListView *view = showList(list, page);
    auto *model = static_cast<EntryListModel *>(view->model());
    const Cp932::Encoding entry = Cp932::encode(anchor + text);
    QVERIFY(!entry.unencodable);
    // Below a first row: on a scaled screen a row may start between pixels.
    model->append("x");
    model->append(entry.bytes);
    QCoreApplication::processEvents();

    const QImage shown = view->viewport()->grab(view->visualRect(model->index(1, 0))).toImage();
    compareWithUnclipped(shown, anchor + text, view->font(), view->devicePixelRatioF());
}

void ListGlyphsTest::rowsShowGlyphsBeyondCodePage932Whole_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    const std::pair<const char *, const char16_t *> glyphs[] = {
        {"combining acute accent", u"e\u0301"},
        {"overline", u"‾"},
    };
    for (const ListOnPage &list : lists)
        for (const auto &[name, text] : glyphs)
            QTest::addRow("%s in %s", name, list.name) << QString::fromLatin1(list.name) << list.page << QString::fromUtf16(text);
}

// Entries hold code page 932, so these go through the list's own drawing of a
// row, at the height of its rows.
void ListGlyphsTest::rowsShowGlyphsBeyondCodePage932Whole()
{
    QFETCH(QString, list);
    QFETCH(int, page);
    QFETCH(QString, text);
    QListView *view = showList(list, page);
    static_cast<EntryListModel *>(view->model())->append("x");
    QCoreApplication::processEvents();
    const QRect rect(QPoint(0, 0), view->visualRect(view->model()->index(0, 0)).size());

    QStringListModel texts({anchor + text});
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = rect;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = view->textElideMode();
    option.state |= QStyle::State_Enabled | QStyle::State_Active;

    const qreal ratio = view->devicePixelRatioF();
    QImage shown(rect.size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(view->palette().color(QPalette::Base));
    QPainter painter(&shown);
    painter.setClipRect(rect);
    view->itemDelegate()->paint(&painter, option, texts.index(0));
    painter.end();
    compareWithUnclipped(shown, anchor + text, view->font(), ratio);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    installJapaneseFontSubstitutes();
    ListGlyphsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listglyphs.moc"
