// SPDX-License-Identifier: MIT
#include "TabStripAccessible.h"

#include "TabStrip.h"

#include <QAccessibleActionInterface>
#include <QPointer>

namespace {

// A caption as read out: "&&" is an ampersand, a single "&" only marks the
// access key.
QString spokenCaption(const QString &caption)
{
    QString spoken;
    // Reading each character in turn, an ampersand is dropped and the character after it kept, so
    // "Save && &Quit" reads "Save & Quit". A trailing single ampersand is dropped.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken;
}

// Stands for one page tab of a strip, found by its index. The strip is held through a QPointer, so
// once the strip is deleted the tab reports itself invalid.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStrip *strip, int index) : strip(strip), index(index) {}

    bool isValid() const override { return strip && index < strip->count(); }
    // A tab is no QObject of its own, so there is no object to return.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return strip ? strip->window()->windowHandle() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // The parent is the interface Qt gives for the strip itself.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(strip.data()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return spokenCaption(strip->tabText(index));
        case QAccessible::Description:
            return strip->tabToolTip(index);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = strip->placeOf(index);
        // placeOf gives strip coordinates, so the rect is mapped to the screen while keeping its
        // size.
        return {strip->mapToGlobal(place.topLeft()), place.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = strip->currentIndex() == index;
        // Only the selected tab counts as focused, and only while the strip has the keyboard
        // focus.
        state.focused = state.selected && strip->hasFocus();
        state.disabled = !strip->isTabEnabled(index);
        state.invisible = !strip->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered, which lets assistive technology press the tab.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // Pressing makes the tab current, which shows its page.
        if (isValid() && name == pressAction())
            strip->setCurrentIndex(index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TabStrip> strip;
    int index;
};

QAccessibleInterface *forTabStrip(const QString &className, QObject *object)
{
    // Only the class name TabStrip on a widget object is matched; anything else yields nullptr.
    if (className == QLatin1String("TabStrip") && object && object->isWidgetType())
        return new TabStripAccessible(static_cast<TabStrip *>(object));
    return nullptr;
}

} // namespace

TabStripAccessible::TabStripAccessible(TabStrip *strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

TabStripAccessible::~TabStripAccessible()
{
    // The tab interfaces were registered with QAccessible by child(), and they are deleted along
    // with the list.
    for (const QAccessible::Id id : std::as_const(tabs))
        QAccessible::deleteAccessibleInterface(id);
}

TabStrip *TabStripAccessible::strip() const
{
    return static_cast<TabStrip *>(widget());
}

int TabStripAccessible::childCount() const
{
    return strip()->count();
}

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    // Tab interfaces are made lazily and cached by index, so repeated queries for a tab get the
    // same registered interface.
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto found = tabs.constFind(index); found != tabs.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *tab = new TabAccessible(strip(), index);
    tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::PageTab)
        return -1;
    // Only tabs already handed out by child() are in the cache, so a tab never asked for yields
    // -1.
    for (auto it = tabs.constBegin(); it != tabs.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface *TabStripAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, mapped into the strip before the row layout is searched.
    const int index = strip()->tabUnder(strip()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

void TabStripAccessible::install()
{
    QAccessible::installFactory(forTabStrip);
}
