#pragma once

#include "main/vxmainwindow.h"
#include "support/namedchild.h"

#include <QString>
#include <QWidget>

#include <memory>

class EntryDialog;
class Sale;
class SaleScreen;

// The real main window for tests that sell through it, with the moves of a cashier's finger:
//     SaleWindow window;                      // built, shown and initialised
//     QVERIFY(window.tap("Sıcak İçecekler", "Çay"));
//     QVERIFY(window.click(window.child("btCash")));
// The repository must be installed before it is built.
class SaleWindow
{
public:
    SaleWindow();
    ~SaleWindow();

    VxMainWindow *window() const { return m_window.get(); }
    // Null with the demonstration data.
    SaleScreen *screen() const;
    Sale *sale() const;
    bool ready() const { return m_ready; }

    // The named widget of the window (a fatal error when there is none).
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return namedChild<T>(m_window.get(), name);
    }
    QString text(const char *labelName) const;

    // Clicks a widget the cashier can use; false (nothing clicked) when it is hidden or disabled.
    static bool click(QWidget *widget);
    // Touches a category and then a product tile; false when there is no such tile.
    bool tap(const QString &category, const QString &product);
    // Touches a line in the left half of the list, which selects it.
    void selectLine(int row);
    // The entry dialog that is open (waits for it), or null.
    EntryDialog *entryDialog(int timeoutMs = 10000) const;
    // Types text into the dialog as its keypad does, then "Tamam".
    static void enter(EntryDialog *dialog, const QString &text);

private:
    std::unique_ptr<VxMainWindow> m_window;
    bool m_ready = false;
};
