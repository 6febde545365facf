// SPDX-License-Identifier: MIT
#include "ListBox3Store.h"

#include "Cp932.h"
#include "EntryListModel.h"
#include "TEntryListBox.h"
#include "TextStoreSchema.h"

#include <QApplication>
#include <QListView>

namespace {

// The store's colours on screen: an RGB value as it is, the desktop's
// colours that a list uses as the palette has them, the rest as window text.
QColor colourOf(qint32 value, const QPalette &palette)
{
    using TextStoreSchema::SystemColour;
    // The store's no-colour value takes the palette's text colour.
    if (value == TextStoreSchema::noColour)
        return palette.color(QPalette::Text);
    // A system colour is resolved against the palette given, so it follows the desktop's colours
    // rather than a fixed RGB value.
    if (const std::optional<SystemColour> system = TextStoreSchema::systemColourOf(value)) {
        switch (*system) {
        case SystemColour::Window: return palette.color(QPalette::Base);
        case SystemColour::Highlight: return palette.color(QPalette::Highlight);
        case SystemColour::HighlightText: return palette.color(QPalette::HighlightedText);
        case SystemColour::BtnFace: return palette.color(QPalette::Button);
        case SystemColour::GrayText: return palette.color(QPalette::PlaceholderText);
        default: return palette.color(QPalette::WindowText);
        }
    }
    // An RGB value holds red in its low byte, then green, then blue: 0x0000FF gives pure red and
    // 0xFF0000 pure blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The store's cursors as the nearest of Qt's shapes.
Qt::CursorShape cursorOf(qint32 value)
{
    using TextStoreSchema::Cursor;
    // Any value not listed below, including ones outside the enumeration, falls to the arrow.
    switch (Cursor(value)) {
    case Cursor::None: return Qt::BlankCursor;
    case Cursor::Cross: return Qt::CrossCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    case Cursor::Size: return Qt::SizeAllCursor;
    case Cursor::SizeNESW: return Qt::SizeBDiagCursor;
    case Cursor::SizeNS: return Qt::SizeVerCursor;
    case Cursor::SizeNWSE: return Qt::SizeFDiagCursor;
    case Cursor::SizeWE: return Qt::SizeHorCursor;
    case Cursor::UpArrow: return Qt::UpArrowCursor;
    case Cursor::HourGlass: case Cursor::SQLWait: return Qt::WaitCursor;
    case Cursor::Drag: case Cursor::MultiDrag: return Qt::DragMoveCursor;
    case Cursor::NoDrop: case Cursor::No: return Qt::ForbiddenCursor;
    case Cursor::HSplit: return Qt::SplitHCursor;
    case Cursor::VSplit: return Qt::SplitVCursor;
    case Cursor::AppStart: return Qt::BusyCursor;
    case Cursor::Help: return Qt::WhatsThisCursor;
    case Cursor::HandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// Places the list at a position of its page's tab order.
void setTabPosition(QListView &list, int position)
{
    QWidget *page = list.parentWidget();
    QList<QWidget *> chain;
    // The walk goes once round the focus chain from the page and stops back at it or after 1000
    // widgets, so a chain that never returns cannot loop; only the page's direct children that
    // take Tab focus are kept, in their present order.
    for (QWidget *w = page->nextInFocusChain(); w != page && chain.size() < 1000; w = w->nextInFocusChain())
        if (w->parentWidget() == page && w->focusPolicy() & Qt::TabFocus)
            chain << w;
    chain.removeAll(&list);
    // Removing the list first keeps it from appearing twice; the clamp puts it last when the
    // position is too high, e.g. 50 on a page with 4 other controls gives index 4.
    chain.insert(std::clamp<qsizetype>(position, 0, chain.size()), &list);
    // setTabOrder(a, b) puts b right after a, so chaining each neighbouring pair rebuilds the
    // whole order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QList<QByteArray> namesOf(const QList<QWidget *> &widgets, const QWidget *except)
{
    QList<QByteArray> names;
    // Unnamed widgets, Qt's internal qt_ ones and `except` are skipped, so the list's own name is
    // never counted as taken.
    for (const QWidget *widget : widgets)
        if (widget != except && !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            names << widget->objectName().toLatin1();
    return names;
}

} // namespace

// Applies each stored record to the list as it is read.
class ListBox3Store::Sink : public TextStoreSink {
public:
    // The sink writes through references to the store's list, model and record, so it must not
    // outlive the store.
    Sink(TEntryListBox &list, EntryListModel &model, TextStoreContent &record) : list(list), model(model), record(record)
    {
    }

    void setName(const QByteArray &name) override { list.setObjectName(QString::fromLatin1(name)); }

    void setEntries(EntryArray entries) override { model.setEntries(std::move(entries)); }

    void setProperty(StoreProperty property, const StoreValue &value) override
    {
        // Each accessor reads the variant as the type its property carries; std::get throws
        // std::bad_variant_access if the value holds another.
        const auto number = [&] { return std::get<qint32>(value); };
        // Bounds far off any screen would only overflow the geometry.
        const auto coordinate = [&] { return std::clamp(number(), -100000, 100000); };
        const auto flag = [&] { return std::get<bool>(value); };
        const auto text = [&] { return std::get<QByteArray>(value); };
        // Bounds and font are read afresh for each property, so each case changes one part and
        // writes the whole back over what earlier records set.
        QRect bounds = list.geometry();
        QFont font = list.font();
        switch (property) {
        // moveLeft and moveTop keep the size and setWidth and setHeight keep the corner, so the
        // four bounds come out the same in any order.
        case StoreProperty::Left: bounds.moveLeft(coordinate()); list.setGeometry(bounds); break;
        case StoreProperty::Top: bounds.moveTop(coordinate()); list.setGeometry(bounds); break;
        case StoreProperty::Width: bounds.setWidth(coordinate()); list.setGeometry(bounds); break;
        case StoreProperty::Height: bounds.setHeight(coordinate()); list.setGeometry(bounds); break;
        case StoreProperty::Hint:
            record.hint = text();
            // The raw bytes stay in the record, so content() can write them back unchanged when
            // they do not decode.
            list.setToolTip(Cp932::decode(record.hint));
            break;
        case StoreProperty::ImeName: record.imeName = text(); break;
        case StoreProperty::FontCharset: record.fontCharset = number(); break;
        case StoreProperty::FontColor: {
            record.fontColor = number();
            QPalette palette = list.palette();
            // The colour is resolved against the application's palette for the list, so a Color
            // record applied before it does not change what a system colour means here.
            palette.setColor(QPalette::Text, colourOf(number(), QApplication::palette(&list)));
            list.setPalette(palette);
            break;
        }
        case StoreProperty::FontHeight:
            record.fontHeight = number();
            // A height of 0 leaves the font's size as it was; a negative height counts by its
            // size, so -13 and 13 both give 13 pixels, held within 1 to 1000.
            if (number() != 0)
                font.setPixelSize(std::clamp(std::abs(number()), 1, 1000));
            list.setFont(font);
            break;
        case StoreProperty::FontSize:
            // A point size also rewrites the record's height as the negative of the pixel size the
            // font resolves to, e.g. -16 for a font that resolves to 16 pixels; 0 or below leaves
            // both alone.
            if (number() > 0) {
                font.setPointSize(std::min(number(), 1000));
                record.fontHeight = -QFontInfo(font).pixelSize();
            }
            list.setFont(font);
            break;
        case StoreProperty::FontName:
            record.fontName = text();
            font.setFamily(Cp932::decode(text()));
            list.setFont(font);
            break;
        case StoreProperty::FontStyle: {
            // The style is one byte of flags, and each attribute is set from its own bit, so a
            // cleared bit turns that attribute off.
            const quint8 styles = std::get<quint8>(value);
            record.fontStyle = styles;
            font.setBold(styles & quint8(FontStyle::Bold));
            font.setItalic(styles & quint8(FontStyle::Italic));
            font.setUnderline(styles & quint8(FontStyle::Underline));
            font.setStrikeOut(styles & quint8(FontStyle::StrikeOut));
            list.setFont(font);
            break;
        }
        case StoreProperty::ItemHeight:
            record.itemHeight = number();
            // The record keeps the height as stored, while the model gets it capped at 1000.
            model.setRowHeight(std::min(number(), 1000));
            break;
        // The mode depends on both flags, so each flag re-derives it from both and the order the
        // two are read in does not matter.
        case StoreProperty::MultiSelect: multiSelect = flag(); applySelectionMode(); break;
        case StoreProperty::ExtendedSelect: extendedSelect = flag(); applySelectionMode(); break;
        case StoreProperty::ParentFont: record.parentFont = flag(); break;
        case StoreProperty::ParentShowHint: record.parentShowHint = flag(); break;
        case StoreProperty::ShowHint: record.showHint = flag(); break;
        case StoreProperty::TabOrder:
            record.tabOrder = number();
            // A negative order is kept in the record but leaves the tab order as it is.
            if (number() >= 0)
                setTabPosition(list, number());
            break;
        // StrongFocus takes focus by Tab and by click, NoFocus by neither.
        case StoreProperty::TabStop: list.setFocusPolicy(flag() ? Qt::StrongFocus : Qt::NoFocus); break;
        case StoreProperty::Visible: list.setVisible(flag()); break;
        case StoreProperty::Enabled: list.setEnabled(flag()); break;
        case StoreProperty::Color: {
            QPalette palette = list.palette();
            palette.setColor(QPalette::Base, colourOf(number(), QApplication::palette(&list)));
            list.setPalette(palette);
            break;
        }
        case StoreProperty::Cursor:
            // The cursor is set on the viewport, the part the pointer is over; 0 restores the
            // cursor the viewport would otherwise inherit.
            if (number() == 0)
                list.viewport()->unsetCursor();
            else
                list.viewport()->setCursor(cursorOf(number()));
            break;
        case StoreProperty::BorderStyle:
            // Any border style other than bsNone gets the styled frame.
            list.setFrameShape(text() == "bsNone" ? QFrame::NoFrame : QFrame::StyledPanel);
            break;
        case StoreProperty::OnClick:
            // The store can clear the list's click handler, never bind one.
            QObject::disconnect(&list, &TEntryListBox::userSelectionChanged, list.window(), nullptr);
            break;
        default:
            // Stored properties without a counterpart on the widget.
            break;
        }
    }

private:
    void applySelectionMode()
    {
        // MultiSelect off gives single selection whatever ExtendedSelect says; both on give
        // extended selection; MultiSelect alone gives multi selection.
        list.setSelectionMode(!multiSelect     ? QAbstractItemView::SingleSelection
                              : extendedSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::MultiSelection);
    }

    TEntryListBox &list;
    EntryListModel &model;
    TextStoreContent &record;
    // Both start true, so a record that sets only MultiSelect to true gives extended selection.
    bool multiSelect = true;
    bool extendedSelect = true;
};

TextStoreContent ListBox3Store::declared()
{
    TextStoreContent content;
    // Declared strings are kept in the store's encoded byte form, as read records are.
    content.hint = Cp932::encode(u"短文を選択します").bytes;
    content.fontName = Cp932::encode(u"ＭＳ 明朝").bytes;
    content.fontColor = TextStoreSchema::colourOf(TextStoreSchema::SystemColour::WindowText);
    return content;
}

ListBox3Store::ListBox3Store(TEntryListBox &listBox3, EntryListModel &entries)
    : list(listBox3), model(entries), record(declared())
{
    // The declared height is in force before any stored record is read; an ItemHeight record
    // replaces it later.
    model.setRowHeight(record.itemHeight);
}

ListBox3Store::~ListBox3Store() = default;

StoreNames ListBox3Store::names() const
{
    StoreNames names;
    names.ownName = list.objectName().toLatin1();
    names.windowNames = namesOf(QApplication::topLevelWidgets(), nullptr);
    // The list itself is left out, so a record may keep the list's own name.
    names.componentNames = namesOf(list.window()->findChildren<QWidget *>(), &list);
    return names;
}

std::unique_ptr<TextStoreSink> ListBox3Store::sink()
{
    // Each call makes a new sink whose two selection flags start over at true, whatever an earlier
    // reading left.
    return std::make_unique<Sink>(list, model, record);
}

const EntryArray &ListBox3Store::entries() const
{
    return model.entries();
}

TextStoreContent ListBox3Store::content() const
{
    // Starting from the record passes through every value read that the list does not show.
    TextStoreContent content = record;
    const QRect bounds = list.geometry();
    content.left = bounds.left();
    content.top = bounds.top();
    content.width = bounds.width();
    content.height = bounds.height();
    // The stored bytes while the list still shows them: a byte that does not
    // decode must not cut the hint short.
    if (Cp932::decode(content.hint) != list.toolTip())
        content.hint = Cp932::encode(list.toolTip()).bytes;
    // Multi and extended selection both write as MultiSelect true; the record's extended flag is
    // not rederived here.
    content.multiSelect = list.selectionMode() != QAbstractItemView::SingleSelection;
    return content;
}
