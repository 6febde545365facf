#include "FakeDialogs.h"
#include "FileStateSteps.h"
#include "TMainForm.h"

#include <QTest>

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(MainFormTest)
#include "tst_mainform.moc"
