// SPDX-License-Identifier: MIT
#include "TextStoreSchema.h"

#include "AppError.h"

namespace TextStoreSchema {

namespace {

// Values for Font.Charset, exported as charsets. The writer scans the table in order and writes
// the first name whose value matches. A value with no name here is written as a plain integer.
constexpr NamedValue charsetTable[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

// Plain colours are 0x00BBGGRR, so clRed is 0x0000FF and clBlue is 0xFF0000. Desktop colours come
// from colourOf with the top bit set. For example, clWindow (Window, index 5) is 0x80000005. No
// two rows share a value, so a value maps back to a single name.
constexpr NamedValue colourTable[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clScrollBar", colourOf(SystemColour::ScrollBar)},
    {"clBackground", colourOf(SystemColour::Background)},
    {"clActiveCaption", colourOf(SystemColour::ActiveCaption)},
    {"clInactiveCaption", colourOf(SystemColour::InactiveCaption)},
    {"clMenu", colourOf(SystemColour::Menu)}, {"clWindow", colourOf(SystemColour::Window)},
    {"clWindowFrame", colourOf(SystemColour::WindowFrame)},
    {"clMenuText", colourOf(SystemColour::MenuText)}, {"clWindowText", colourOf(SystemColour::WindowText)},
    {"clCaptionText", colourOf(SystemColour::CaptionText)},
    {"clActiveBorder", colourOf(SystemColour::ActiveBorder)},
    {"clInactiveBorder", colourOf(SystemColour::InactiveBorder)},
    {"clAppWorkSpace", colourOf(SystemColour::AppWorkSpace)},
    {"clHighlight", colourOf(SystemColour::Highlight)},
    {"clHighlightText", colourOf(SystemColour::HighlightText)},
    {"clBtnFace", colourOf(SystemColour::BtnFace)}, {"clBtnShadow", colourOf(SystemColour::BtnShadow)},
    {"clGrayText", colourOf(SystemColour::GrayText)}, {"clBtnText", colourOf(SystemColour::BtnText)},
    {"clInactiveCaptionText", colourOf(SystemColour::InactiveCaptionText)},
    {"clBtnHighlight", colourOf(SystemColour::BtnHighlight)},
    {"cl3DDkShadow", colourOf(SystemColour::DkShadow3D)}, {"cl3DLight", colourOf(SystemColour::Light3D)},
    {"clInfoText", colourOf(SystemColour::InfoText)}, {"clInfoBk", colourOf(SystemColour::InfoBk)},
    {"clNone", noColour},
};

// Cursor values are 0 or negative. The table serves both Cursor and DragCursor.
constexpr NamedValue cursorTable[] = {
    {"crDefault", qint32(Cursor::Default)}, {"crNone", qint32(Cursor::None)},
    {"crArrow", qint32(Cursor::Arrow)}, {"crCross", qint32(Cursor::Cross)},
    {"crIBeam", qint32(Cursor::IBeam)}, {"crSize", qint32(Cursor::Size)},
    {"crSizeNESW", qint32(Cursor::SizeNESW)}, {"crSizeNS", qint32(Cursor::SizeNS)},
    {"crSizeNWSE", qint32(Cursor::SizeNWSE)}, {"crSizeWE", qint32(Cursor::SizeWE)},
    {"crUpArrow", qint32(Cursor::UpArrow)}, {"crHourGlass", qint32(Cursor::HourGlass)},
    {"crDrag", qint32(Cursor::Drag)}, {"crNoDrop", qint32(Cursor::NoDrop)},
    {"crHSplit", qint32(Cursor::HSplit)}, {"crVSplit", qint32(Cursor::VSplit)},
    {"crMultiDrag", qint32(Cursor::MultiDrag)}, {"crSQLWait", qint32(Cursor::SQLWait)},
    {"crNo", qint32(Cursor::No)}, {"crAppStart", qint32(Cursor::AppStart)},
    {"crHelp", qint32(Cursor::Help)}, {"crHandPoint", qint32(Cursor::HandPoint)},
};

// The index is the set bit. fsBold is bit 0 (value 1), so fsItalic plus fsUnderline is 0b0110 = 6.
// The writer reads bits 0 to 3 in this order.
constexpr const char *fontStyleTable[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

// Value names of the Enum properties, reached through PropertyInfo::enumNames.
constexpr const char *alignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr const char *borderStyleNames[] = {"bsNone", "bsSingle"};
constexpr const char *dragModeNames[] = {"dmManual", "dmAutomatic"};
constexpr const char *imeModeNames[] = {
    "imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
    "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel",
};
constexpr const char *listStyleNames[] = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
constexpr const char *pitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};

// Makes a List-owned row that only a path passes through. It has no StoreProperty. target names
// the owner whose rows the next part of the path is looked up among, so the "Font" row leads
// "Font.Color" to the Font-owned Color row.
constexpr PropertyInfo object(const char *name, Owner target)
{
    return {Owner::List, name, Type::Object, std::nullopt, {}, {}, target};
}
// The helpers below leave named, enumNames and target at their defaults, except for the one span
// each sets.
constexpr PropertyInfo plain(Owner owner, const char *name, Type type, StoreProperty property)
{
    return {owner, name, type, property};
}
constexpr PropertyInfo named(Owner owner, const char *name, StoreProperty property, std::span<const NamedValue> values)
{
    return {owner, name, Type::Named, property, values};
}
constexpr PropertyInfo enumeration(Owner owner, const char *name, StoreProperty property, std::span<const char *const> values)
{
    return {owner, name, Type::Enum, property, {}, values};
}

using enum Owner;
using enum Type;
using P = StoreProperty;

// Both resolve and storePropertyPath scan this table and take the first match. Names repeat across
// owners (Color, Height, Name and Style exist for both List and Font), so a row is identified by
// owner and name together. Items.Strings has no StoreProperty, so storePropertyPath never returns
// it.
const PropertyInfo properties[] = {
    object("Font", Owner::Font),
    object("Items", Items),
    plain(List, "Name", Name, P::Name),
    plain(List, "Left", Integer, P::Left),
    plain(List, "Top", Integer, P::Top),
    plain(List, "Width", Integer, P::Width),
    plain(List, "Height", Integer, P::Height),
    plain(List, "Hint", String, P::Hint),
    plain(List, "ImeName", String, P::ImeName),
    plain(List, "Tag", Integer, P::Tag),
    named(List, "Cursor", P::Cursor, cursorTable),
    plain(List, "HelpContext", Integer, P::HelpContext),
    plain(List, "TabStop", Boolean, P::TabStop),
    enumeration(List, "Align", P::Align, alignNames),
    enumeration(List, "BorderStyle", P::BorderStyle, borderStyleNames),
    named(List, "Color", P::Color, colourTable),
    plain(List, "Columns", Integer, P::Columns),
    plain(List, "Ctl3D", Boolean, P::Ctl3D),
    named(List, "DragCursor", P::DragCursor, cursorTable),
    enumeration(List, "DragMode", P::DragMode, dragModeNames),
    plain(List, "Enabled", Boolean, P::Enabled),
    plain(List, "ExtendedSelect", Boolean, P::ExtendedSelect),
    enumeration(List, "ImeMode", P::ImeMode, imeModeNames),
    plain(List, "IntegralHeight", Boolean, P::IntegralHeight),
    plain(List, "ItemHeight", Integer, P::ItemHeight),
    plain(List, "MultiSelect", Boolean, P::MultiSelect),
    plain(List, "ParentColor", Boolean, P::ParentColor),
    plain(List, "ParentCtl3D", Boolean, P::ParentCtl3D),
    plain(List, "ParentFont", Boolean, P::ParentFont),
    plain(List, "ParentShowHint", Boolean, P::ParentShowHint),
    plain(List, "PopupMenu", Reference, P::PopupMenu),
    plain(List, "ShowHint", Boolean, P::ShowHint),
    plain(List, "Sorted", Boolean, P::Sorted),
    enumeration(List, "Style", P::Style, listStyleNames),
    plain(List, "TabOrder", Integer, P::TabOrder),
    plain(List, "TabWidth", Integer, P::TabWidth),
    plain(List, "Visible", Boolean, P::Visible),
    named(Owner::Font, "Charset", P::FontCharset, charsetTable),
    named(Owner::Font, "Color", P::FontColor, colourTable),
    plain(Owner::Font, "Height", Integer, P::FontHeight),
    plain(Owner::Font, "Name", String, P::FontName),
    enumeration(Owner::Font, "Pitch", P::FontPitch, pitchNames),
    plain(Owner::Font, "Size", Integer, P::FontSize),
    plain(Owner::Font, "Style", Set, P::FontStyle),
    {Items, "Strings", Strings, std::nullopt},
    plain(List, "OnClick", Event, P::OnClick),
    plain(List, "OnDblClick", Event, P::OnDblClick),
    plain(List, "OnDragDrop", Event, P::OnDragDrop),
    plain(List, "OnDragOver", Event, P::OnDragOver),
    plain(List, "OnDrawItem", Event, P::OnDrawItem),
    plain(List, "OnEndDrag", Event, P::OnEndDrag),
    plain(List, "OnEnter", Event, P::OnEnter),
    plain(List, "OnExit", Event, P::OnExit),
    plain(List, "OnKeyDown", Event, P::OnKeyDown),
    plain(List, "OnKeyPress", Event, P::OnKeyPress),
    plain(List, "OnKeyUp", Event, P::OnKeyUp),
    plain(List, "OnMeasureItem", Event, P::OnMeasureItem),
    plain(List, "OnMouseDown", Event, P::OnMouseDown),
    plain(List, "OnMouseMove", Event, P::OnMouseMove),
    plain(List, "OnMouseUp", Event, P::OnMouseUp),
    plain(List, "OnStartDrag", Event, P::OnStartDrag),
};

// Folds only a to z. Bytes of 0x80 and above pass unchanged, so the bytes of code page 932
// characters must match exactly.
char foldCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

} // namespace

// Views over the static tables above, valid for the whole run.
const std::span<const NamedValue> charsets = charsetTable;
const std::span<const NamedValue> colours = colourTable;
const std::span<const NamedValue> cursors = cursorTable;
const std::span<const char *const> fontStyleNames = fontStyleTable;

// Sizes are compared first, so "Font" against "Fonts" fails without a scan. "font.color" equals
// "Font.Color". Two empty views are equal.
bool sameText(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

// Walks the dot-separated parts, starting among the List rows. Each part is matched without case
// among the rows of the current owner. The last part returns its row, and every earlier part must
// be an Object row whose target becomes the new owner. Trace for "Font.Color": "Font" is an Object
// row with target Font, then "Color" is found among the Font rows and its FontColor row is
// returned. For "Left.X", "Left" is not an Object, so the path error is thrown. For "" or "Font.",
// the empty part matches no row, so the missing-property error is thrown.
const PropertyInfo &resolve(QByteArrayView path)
{
    Owner owner = List;
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = path.indexOf('.', start);
        // The part runs up to the next dot, or to the end when no dot is left.
        const QByteArrayView part = path.sliced(start, (dot < 0 ? path.size() : dot) - start);
        const PropertyInfo *found = nullptr;
        // Only rows of the current owner count, so "Color" at the top level finds the List Color
        // row, never the Font one.
        for (const PropertyInfo &info : properties)
            if (info.owner == owner && sameText(part, info.name)) {
                found = &info;
                break;
            }
        if (!found)
            throw AppError(AppError::Kind::Read, QStringLiteral("ﾌﾟﾛﾊﾟﾃｨが存在しません"));
        if (dot < 0)
            return *found;
        // Only Object rows may be followed by further parts.
        if (found->type != Object)
            throw AppError(AppError::Kind::Read, QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨのﾊﾟｽです"));
        owner = found->target;
        // The next part starts just after the dot.
        start = dot + 1;
    }
}

} // namespace TextStoreSchema

using namespace TextStoreSchema;

// Inverse of resolve for rows that carry a StoreProperty. P::Left gives "Left" and P::FontColor
// gives "Font.Color". Only Font rows get a prefix, since no Items row carries a property. A
// property with no row in the table reaches Q_UNREACHABLE, so each value passed must have one.
QByteArray storePropertyPath(StoreProperty property)
{
    for (const PropertyInfo &info : properties)
        if (info.property == property)
            return (info.owner == Owner::Font ? QByteArray("Font.") : QByteArray()) + info.name;
    Q_UNREACHABLE();
}
