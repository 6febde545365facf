#include "ClipboardCopy.h"

#include "Cp932.h"

#include <QLineEdit>

#include <limits>

ClipboardCopy::ClipboardCopy(QLineEdit &dummyEdit) : dummyEdit(dummyEdit)
{
    // Joined entries can be long; nothing of them may be cut.
    dummyEdit.setMaxLength(std::numeric_limits<int>::max());
}

void ClipboardCopy::copy(const QByteArray &text)
{
    dummyEdit.setText(Cp932::decode(text));
    copyAgain();
}

void ClipboardCopy::copyAgain()
{
    dummyEdit.selectAll();
    dummyEdit.copy();
}
