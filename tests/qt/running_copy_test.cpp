// A second start on a data folder finds the copy that runs on it and brings its window forward.

#include "qt/running_copy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace pv::qt {
namespace {

TEST(RunningCopy, OneAddressForEachFolderHoweverItIsSpelt) {
    const QString a = runningCopyAddress(QStringLiteral("/home/pat/Provendle/"));
    EXPECT_EQ(runningCopyAddress(QStringLiteral("/home/pat/Provendle")), a);
    EXPECT_EQ(runningCopyAddress(QStringLiteral("/home/pat/./x/../Provendle/")), a);
    EXPECT_NE(runningCopyAddress(QStringLiteral("/home/pat/Provendle 2/")), a);
    EXPECT_NE(runningCopyAddress(QStringLiteral("/home/sam/Provendle/")), a);
}

TEST(RunningCopy, ALaterStartAsksTheRunningCopyToShowItself) {
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other"));
    // Nobody listens yet: the later start learns so and goes on ending.
    EXPECT_FALSE(askRunningCopyToShow(folder.path(), {}, 200));

    int asked = 0;
    RunningCopyListener listener(folder.path() + QLatin1Char('/'),
                                 [&asked](const QByteArray&) { ++asked; });
    ASSERT_TRUE(listener.listening());
    EXPECT_TRUE(askRunningCopyToShow(folder.path()));
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));
    // Another folder's start does not reach this copy.
    EXPECT_FALSE(askRunningCopyToShow(other, {}, 200));
    QTest::qWait(50);
    EXPECT_EQ(asked, 1);
}

TEST(RunningCopy, TheSocketOfACopyThatStoppedIsTakenOver) {
    QTemporaryDir folder;
    const QString address = runningCopyAddress(folder.path());
    {
        // What a copy that was killed leaves behind: the socket file, with nobody listening.
        QFile stale(address);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    int asked = 0;
    RunningCopyListener listener(folder.path(), [&asked](const QByteArray&) { ++asked; });
    ASSERT_TRUE(listener.listening());
    EXPECT_TRUE(askRunningCopyToShow(folder.path()));
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));
    // Only the user may connect.
    EXPECT_EQ(QFile::permissions(address) & (QFile::ReadOther | QFile::WriteOther), 0);
}

// The later start's activation token reaches the running copy, which raises its window with it on
// Wayland; what is not a token (blanks, control characters, nothing) is not handed on.
TEST(RunningCopy, TheLaterStartsActivationTokenIsHandedOn) {
    QTemporaryDir folder;
    QList<QByteArray> tokens;
    RunningCopyListener listener(folder.path(),
                                 [&tokens](const QByteArray& t) { tokens.append(t); });
    ASSERT_TRUE(listener.listening());
    const QByteArray sent[] = {"launcher-1234_abc", "", "two words", "bad\x01token"};
    for (const QByteArray& token : sent) {
        ASSERT_TRUE(askRunningCopyToShow(folder.path(), token));
        ASSERT_TRUE(QTest::qWaitFor([&] { return tokens.size() == (&token - sent) + 1; }));
    }
    EXPECT_EQ(tokens, (QList<QByteArray>{"launcher-1234_abc", "", "", ""}));
}

}  // namespace
}  // namespace pv::qt
