// The password's way through a real Secret Service (a gnome-keyring in a session bus of the
// test's own) and without one. Run through keyring_session.sh, which makes the bus and a scratch
// home; never against the user's own keyring.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <future>

#include "qt/keyring_store.h"
#include "sharing_net/radicale.h"

namespace pv::test {
namespace {

using pv::qt::KeyringStore;

const std::string kKey = "https://dav.example.org/ household";

// The scratch home keyring_session.sh made, or empty outside it.
QString scratchHome() {
    return qEnvironmentVariable("PROVENDLE_TEST_HOME");
}

// The files under the scratch home whose bytes hold `text`.
QStringList filesHolding(const std::string& text) {
    QStringList found;
    QDirIterator it(scratchHome(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(QByteArray::fromStdString(text)))
            found.push_back(f.fileName());
    }
    return found;
}

class Keyring : public ::testing::Test {
  protected:
    void SetUp() override {
        if (scratchHome().isEmpty())
            GTEST_FAIL() << "run through tests/sharing_net/keyring_session.sh";
    }
};

TEST_F(Keyring, APasswordIsKeptReadFromAnyThreadAndForgotten) {
    ASSERT_EQ(qEnvironmentVariable("PROVENDLE_TEST_KEYRING"), QStringLiteral("keyring"));
    KeyringStore store;
    ASSERT_TRUE(store.available());
    const std::string password = randomPassword();
    EXPECT_FALSE(store.read(kKey).has_value());
    ASSERT_TRUE(store.write(kKey, password));
    EXPECT_EQ(store.read(kKey), password);
    // Another store of the program finds it, also off the main thread, as the sync does.
    KeyringStore other;
    auto offThread = std::async(std::launch::async, [&] { return other.read(kKey); });
    while (offThread.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    EXPECT_EQ(offThread.get(), password);
    // The keyring keeps it encrypted; no file holds it as it is.
    EXPECT_TRUE(filesHolding(password).isEmpty()) << filesHolding(password).join(' ').toStdString();

    EXPECT_TRUE(store.forget(kKey));
    EXPECT_FALSE(store.read(kKey).has_value());
    EXPECT_TRUE(store.forget(kKey));
}

TEST_F(Keyring, WithoutASecretServiceNothingIsKeptAnywhere) {
    ASSERT_NE(qEnvironmentVariable("PROVENDLE_TEST_KEYRING"), QStringLiteral("keyring"));
    KeyringStore store;
    EXPECT_FALSE(store.available());
    const std::string password = randomPassword();
    EXPECT_FALSE(store.write(kKey, password));
    EXPECT_FALSE(store.read(kKey).has_value());
    EXPECT_TRUE(filesHolding(password).isEmpty()) << filesHolding(password).join(' ').toStdString();
}

}  // namespace
}  // namespace pv::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
