// SPDX-License-Identifier: MIT
#include "AppError.h"
#include "DeclaredLayout.h"
#include "EntryListModel.h"
#include "FontSubstitutes.h"
#include "ListBox3Store.h"
#include "TEntryListBox.h"
#include "ui_TMainForm.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QMetaProperty>
#include <QSpinBox>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void broken(const char *what, const QByteArray &saved = {}, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_textstore: %s\n%s\nsaved file: %s\n", what, qPrintable(detail),
                 saved.toHex(' ').constData());
    std::abort();
}

// Odd fonts and bounds make Qt warn on nearly every input; a fatal message
// still ends the run, since Qt aborts after the handler.
void keepQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void read(QByteArrayView bytes, ListBox3Store &store)
{
    const std::unique_ptr<TextStoreSink> sink = store.sink();
    readTextStore(bytes, store.names(), *sink);
}

QByteArray write(const ListBox3Store &store)
{
    return writeTextStore(store.content(), store.entries());
}

// The main window as declared. Building it costs many times what reading a
// store does, so it is built once; every input gets a fresh ListBox3 in the
// declared one's place, so that nothing an input does to the list reaches
// the next one.
class MainWindow {
public:
    MainWindow()
    {
        setUpDeclaredLayout(ui, form);
        page = ui.ListBox3->parentWidget();
        for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
            if (w->parentWidget() == page)
                tabOrder << (w == ui.ListBox3 ? nullptr : w);

        // What the layout declares for the list: each property it can set that differs
        // from a bare list's. Icons never compare equal, and the list has none.
        std::unique_ptr<TEntryListBox> declared(ui.ListBox3);
        const TEntryListBox bare;
        const QMetaObject &meta = *declared->metaObject();
        for (int i = 0; i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.isWritable() && property.isDesignable() && property.metaType() != QMetaType::fromType<QIcon>()
                && property.read(declared.get()) != property.read(&bare))
                listProperties.emplace_back(property, property.read(declared.get()));
        }

        // A fresh list must save what the declared one saves, or the copy missed something.
        EntryListModel model;
        declared->setModel(&model);
        const QByteArray declaredStore = write(ListBox3Store(*declared, model));
        declared.reset();
        if (write(*List(*this).store) != declaredStore)
            broken("a fresh ListBox3 differs from the declared one", declaredStore);
    }

    // A list as the program sets it up before its creation sequence reads the store.
    class List {
    public:
        explicit List(MainWindow &window)
            : model(std::make_unique<EntryListModel>(&window.form))
            , view(std::make_unique<TEntryListBox>(window.page))
            , store(std::make_unique<ListBox3Store>(*view, *model))
        {
            for (const auto &[property, value] : window.listProperties)
                property.write(view.get(), value);
            view->setModel(model.get());
            // A click handler, for an OnClick of nil to clear.
            QObject::connect(view.get(), &TEntryListBox::userSelectionChanged, &window.form, [] {});
            // The fresh list takes the declared one's place in the page's tab order.
            QList<QWidget *> order = window.tabOrder;
            order.replace(order.indexOf(nullptr), view.get());
            for (qsizetype i = 1; i < order.size(); ++i)
                QWidget::setTabOrder(order[i - 1], order[i]);
        }

        std::unique_ptr<EntryListModel> model;
        std::unique_ptr<TEntryListBox> view; // goes before its model
        std::unique_ptr<ListBox3Store> store;
    };

private:
    QWidget form;
    Ui::TMainForm ui;
    QWidget *page = nullptr;
    QList<QWidget *> tabOrder; // the page's controls in tab order, the declared list as nullptr
    std::vector<std::pair<QMetaProperty, QVariant>> listProperties;
};

MainWindow *mainWindow = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // No display and no desktop services: nothing of the platform outlives the run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQuiet);
    static int argc = 1;
    static char name[] = "fuzz_textstore";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    installJapaneseFontSubstitutes();
    // The font database loads once, here rather than within the first input's time limit.
    QFontInfo(QApplication::font()).pixelSize();
    mainWindow = new MainWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    MainWindow::List list(*mainWindow);
    try {
        read(bytes, *list.store);
    } catch (const AppError &) {
        // A damaged store: what was read before the error stays applied and is saved.
    }

    // What the list now holds is saved, and reading that back changes nothing.
    const QByteArray saved = write(*list.store);
    try {
        read(saved, *list.store);
    } catch (const AppError &error) {
        broken("the saved store does not read back", saved, error.message());
    }
    if (write(*list.store) != saved)
        broken("reading the saved store back changed what is saved", saved);
    return 0;
}
