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
    EXPECT_FALSE(askRunningCopyToShow(folder.path(), 200));

    int asked = 0;
    RunningCopyListener listener(folder.path() + QLatin1Char('/'), [&asked] { ++asked; });
    ASSERT_TRUE(listener.listening());
    EXPECT_TRUE(askRunningCopyToShow(folder.path()));
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));
    // Another folder's start does not reach this copy.
    EXPECT_FALSE(askRunningCopyToShow(other, 200));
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
    RunningCopyListener listener(folder.path(), [&asked] { ++asked; });
    ASSERT_TRUE(listener.listening());
    EXPECT_TRUE(askRunningCopyToShow(folder.path()));
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return asked == 1; }));
    // Only the user may connect.
    EXPECT_EQ(QFile::permissions(address) & (QFile::ReadOther | QFile::WriteOther), 0);
}

}  // namespace
}  // namespace pv::qt
