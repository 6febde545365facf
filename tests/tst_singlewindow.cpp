// SPDX-License-Identifier: MIT
#include "SingleWindow.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <latch>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a copy killed while it served leaves behind: a socket file that
// nobody listens on.
void leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 1), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));
}

} // namespace

class SingleWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folders;
    QTemporaryDir runtime;
    int nextSocket = 0;

    QString folder(const QString &name) const { return folders.filePath(name); }
    QString freshSocketPath() { return runtime.filePath(QStringLiteral("socket-%1").arg(nextSocket++)); }

private slots:
    void initTestCase()
    {
        QVERIFY(folders.isValid());
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("data/inner")));
        QVERIFY(QDir(folders.path()).mkpath(QStringLiteral("other")));
        QVERIFY(QFile::link(folder(QStringLiteral("data")), folder(QStringLiteral("link"))));
    }

    // The name follows the folder the program works in, however it was
    // reached, and lies in the user's runtime directory.
    void nameFollowsCanonicalFolder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("trailing slash") << "data" << "data/" << true;
        QTest::newRow("symlinked path") << "data" << "link" << true;
        QTest::newRow("through a parent step") << "data" << "data/inner/.." << true;
        QTest::newRow("another folder") << "data" << "other" << false;
        QTest::newRow("a folder inside") << "data" << "data/inner" << false;
    }
    void nameFollowsCanonicalFolder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const QString a = SingleWindow::socketPathFor(folder(first));
        const QString b = SingleWindow::socketPathFor(folder(second));
        QVERIFY(a.startsWith(runtime.path() + QLatin1Char('/')));
        QCOMPARE(a == b, same);
    }

    // The first copy serves, stale name or not; the next one hands over, and
    // its request reaches the first once it accepts requests.
    void laterCopyHandsOver_data()
    {
        QTest::addColumn<bool>("stale");
        QTest::newRow("no socket yet") << false;
        QTest::newRow("stale socket of a killed copy") << true;
    }
    void laterCopyHandsOver()
    {
        QFETCH(bool, stale);
        const QString path = freshSocketPath();
        if (stale)
            leaveStaleSocket(path);
        SingleWindow running(path);
        QCOMPARE(running.claim(), SingleWindow::Claim::Serving);
        QSignalSpy shown(&running, &SingleWindow::showRequested);
        QCOMPARE(SingleWindow(path).claim(), SingleWindow::Claim::HandedOver);
        running.acceptRequests();
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(SingleWindow(path).claim(), SingleWindow::Claim::HandedOver);
        QTRY_COMPARE(shown.count(), 2);
    }

    // A peer that sends no end of line is let go once it has sent more than a
    // request holds; the running copy goes on serving the next start.
    void endlessRequestIsCutOff()
    {
        const QString path = freshSocketPath();
        SingleWindow running(path);
        QCOMPARE(running.claim(), SingleWindow::Claim::Serving);
        QSignalSpy shown(&running, &SingleWindow::showRequested);
        running.acceptRequests();

        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        const QByteArray noLineEnd(64 * 1024, 'x');
        qsizetype sent = 0;
        bool cutOff = false;
        for (int round = 0; round < 500 && !cutOff; ++round) {
            const ssize_t count = ::send(fd, noLineEnd.constData(), size_t(noLineEnd.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count > 0)
                sent += count;
            cutOff = count < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
            QTest::qWait(5);
        }
        ::close(fd);
        QVERIFY2(cutOff, qPrintable(QStringLiteral("still taken after %1 bytes").arg(sent)));
        QCOMPARE(shown.count(), 0);
        QCOMPARE(SingleWindow(path).claim(), SingleWindow::Claim::HandedOver);
        QTRY_COMPARE(shown.count(), 1);
    }

    // Two copies started at the same moment, over a stale name and over none:
    // exactly one serves, the other hands over to it. Many rounds, since
    // without the lock both serve only when they meet within microseconds.
    void racingCopiesOneServes_data() { laterCopyHandsOver_data(); }
    void racingCopiesOneServes()
    {
        QFETCH(bool, stale);
        for (int round = 0; round < 200; ++round) {
            const QString path = freshSocketPath();
            if (stale)
                leaveStaleSocket(path);
            std::latch start(2);
            std::latch claimed(2);
            SingleWindow::Claim claims[2];
            auto copy = [&](SingleWindow::Claim &claim) {
                return QThread::create([&] {
                    SingleWindow window(path);
                    start.arrive_and_wait();
                    claim = window.claim();
                    // The server stays up until both have claimed.
                    claimed.arrive_and_wait();
                });
            };
            const std::unique_ptr<QThread> first(copy(claims[0]));
            const std::unique_ptr<QThread> second(copy(claims[1]));
            first->start();
            second->start();
            QVERIFY(first->wait(10000));
            QVERIFY(second->wait(10000));
            QVERIFY2((claims[0] == SingleWindow::Claim::Serving && claims[1] == SingleWindow::Claim::HandedOver)
                         || (claims[1] == SingleWindow::Claim::Serving && claims[0] == SingleWindow::Claim::HandedOver),
                     qPrintable(QStringLiteral("round %1: %2 and %3").arg(round).arg(int(claims[0])).arg(int(claims[1]))));
        }
    }
};

QTEST_GUILESS_MAIN(SingleWindowTest)
#include "tst_singlewindow.moc"
