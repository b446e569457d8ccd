#pragma once
// The window system's and the operating system's services, through Qt.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/services.h"

namespace pv::qt {

// Modal boxes over the main window (or free-standing while it is still hidden).
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* w) { parent_ = w; }
    // The server the Share List box connects to.
    void setTaskServer(std::shared_ptr<TaskServer> server) { taskServer_ = std::move(server); }

    Answer msgBox(const MessageBoxRequest& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, std::size_t maxLength) override;

    // The longest entry of today's list the program makes: a category and an item name of 30
    // characters each, with the separator and a space between them.
    static constexpr int kLongestEntry = 62;
    std::string openFile(const OpenFileRequest& request) override;
    // In shop_order_dialog.cpp and phone_dialog.cpp, beside their boxes.
    std::optional<std::vector<std::string>> shopOrderBox(
        const std::vector<std::string>& categories) override;
    std::optional<ShopsSetup> shopOrderBox(const ShopsSetup& shops) override;
    std::optional<std::size_t> choiceBox(const std::string& prompt, const std::string& title,
                                         const std::vector<std::string>& choices,
                                         std::size_t current) override;
    void phoneBox(const std::string& pageHtml) override;
    // The typing is not shown; the text is UTF-8, as a password is sent.
    std::string passwordBox(const std::string& prompt, const std::string& title) override;
    // In share_list_dialog.cpp's box.
    std::optional<ShareSetup> shareListBox(const ShareSetup& proposed) override;
    std::optional<AmountAnswer> amountBox(const AmountRequest& request) override;

  private:
    QWidget* parent() const;
    QPointer<QWidget> parent_;
    std::shared_ptr<TaskServer> taskServer_;
};

class QtClipboard : public Clipboard {
  public:
    void clear() override;
    void setText(const std::string& text) override;
};

class QtClock : public Clock {
  public:
    QtClock() { timer_.start(); }
    Date today() override;
    std::int64_t monotonicMs() override { return timer_.elapsed(); }

  private:
    QElapsedTimer timer_;
};

class QtEventLoop : public EventLoop {
  public:
    QtEventLoop();
    void doEvents() override;
    // Runs the ending set by the main window; without one, leaves the event loop.
    void endProgram() override;
    void setAlarm(std::int64_t ms, std::function<void()> due) override;
    void post(std::function<void()> due) override;
    void setEndHandler(std::function<void()> f) { end_ = std::move(f); }

  private:
    void ring();
    // A box, a menu or a command's own loop is in the middle of something.
    bool busy() const;
    void runWhenIdle(const std::function<void()>& due);

    std::function<void()> end_;
    QTimer alarm_;
    std::function<void()> due_;
    int pumping_ = 0;
};

class QtCursor : public Cursor {
  public:
    ~QtCursor() override;
    void setWait(bool on) override;

  private:
    int depth_ = 0;
};

}  // namespace pv::qt
