// SPDX-License-Identifier: MIT
#include "TextInputDialog.h"

#include "Cp932.h"
#include "Dialogs.h"
#include "EntryText.h"
#include "OwnedWindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>

#include <limits>

namespace {

// Like a byte-limited edit: typing stops at the limit, a paste is cut to fit,
// and text that is already longer (a long default) may still be shortened.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(qsizetype limit, const QString &start, QObject *parent)
        : QValidator(parent), limit(limit), accepted(start)
    {
    }

    State validate(QString &input, int &cursor) const override
    {
        const qsizetype length = Cp932::encodedLength(input);
        // Text is trimmed only when it is over the limit and longer than the last accepted text,
        // so a 260-byte default may still be shortened one character at a time.
        if (length > limit && length > Cp932::encodedLength(accepted)) {
            // Keep what stays around the insertion and as much of it as fits.
            qsizetype prefix = 0;
            // prefix and suffix are the parts the new text shares with the last accepted one, and
            // what lies between them is the insertion. For example, "abc" becoming "aXYbc" gives
            // prefix 1, suffix 2 and the insertion "XY".
            while (prefix < input.size() && prefix < accepted.size() && input[prefix] == accepted[prefix])
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < input.size() - prefix && suffix < accepted.size() - prefix
                   && input[input.size() - 1 - suffix] == accepted[accepted.size() - 1 - suffix])
                ++suffix;
            // This steps back so that the prefix never ends inside a surrogate pair.
            if (prefix > 0 && input[prefix - 1].isHighSurrogate())
                --prefix;
            const QStringView inserted = QStringView(input).mid(prefix, input.size() - prefix - suffix);
            // The budget is what the limit leaves after the kept prefix and suffix.
            qsizetype budget = limit - Cp932::encodedLength(QStringView(input).left(prefix))
                               - Cp932::encodedLength(QStringView(input).right(suffix));
            qsizetype kept = 0;
            while (kept < inserted.size()) {
                // A surrogate pair is encoded as one character, so it is kept or dropped whole.
                const qsizetype units = inserted[kept].isHighSurrogate() && kept + 1 < inserted.size() ? 2 : 1;
                const qsizetype bytes = Cp932::encodedLength(inserted.mid(kept, units));
                if (bytes > budget)
                    break;
                budget -= bytes;
                kept += units;
            }
            input = input.left(prefix) + inserted.left(kept).toString() + input.right(suffix);
            // The cursor goes to the end of the kept part of the insertion.
            cursor = static_cast<int>(prefix + kept);
        }
        // Whatever text stands now, trimmed or not, becomes the reference for the next edit, and
        // the text is always accepted.
        accepted = input;
        return Acceptable;
    }

private:
    qsizetype limit;
    mutable QString accepted;
};

} // namespace

TextInputDialog::TextInputDialog(const QString &title, const QString &prompt, const QByteArray &defaultText,
                                 QWidget *parent)
    : QDialog(parent, ownedWindowFlags(parent))
    , field(new QLineEdit(this))
    , original(defaultText, EntryLines::One)
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("TextInputDialog"));
    auto *label = new QLabel(prompt, this);
    label->setTextFormat(Qt::PlainText);
    field->setObjectName(QStringLiteral("InputField"));
    // This lifts the line edit's own character limit, so that only the byte limit applies.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(original.shown());
    field->setValidator(new ByteLimitValidator(byteLimit, original.shown(), field));
    // The text is selected so that typing replaces the default.
    field->selectAll();
    label->setBuddy(field);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    setMinimumWidth(300);
    // The dialog is sized before the move, so rect() has the final size that the centring uses.
    adjustSize();
    // Centred on the screen, not on the window that asks.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QByteArray TextInputDialog::typedText() const
{
    return original.bytesFor(field->text()).bytes;
}

// Text the entry may not hold is refused; the dialog stays open with the
// text as typed, so the user can mend it.
void TextInputDialog::accept()
{
    // refused is set when the conversion finds text the entry cannot hold, and its value feeds the
    // message.
    if (const auto refused = original.bytesFor(field->text()).refused) {
        Dialogs::current().notice(Dialogs::Notice::Caution, refusedCharacterMessage(*refused));
        return;
    }
    QDialog::accept();
}
