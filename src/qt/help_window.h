#pragma once
// The help window: the program's manual in a browser of its own, with the contents a click
// away, back and forward, and a find bar for the page shown.

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class QAction;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace pv::qt {

class HelpWindow : public QMainWindow {
    Q_OBJECT

  public:
    HelpWindow();
    // The program's window, over which the help first opens; not the help's Qt parent, so that
    // the help is a window of its own that can lie behind the program.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // Shows `page` of the manual (a file name such as "contents.html") and brings the window
    // to the front.
    void showPage(const QString& page);

    QTextBrowser* browser() const { return browser_; }
    QWidget* findBar() const { return findBar_; }
    QLineEdit* findField() const { return findField_; }
    // The page shown, as its file name.
    QString currentPage() const;

    // The page in the language of the program's texts where the manual has it in that
    // language (help/de/..., help/fr/...), and in English otherwise.
    static QUrl pageUrl(const QString& page);

  public slots:
    void openFindBar();
    void closeFindBar();
    // Looks for the find bar's text from the current selection on, wrapping at the end.
    bool findNext(bool backwards = false);

  private:
    void followTitle();

    QPointer<QWidget> owner_;
    QTextBrowser* browser_;
    QWidget* findBar_;
    QLineEdit* findField_;
    QLabel* findStatus_;
};

}  // namespace pv::qt
