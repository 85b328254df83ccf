#pragma once

#include "repository/rdtocustomer.h"
#include "repository/rdtoproductcategory.h"
#include "repository/rdtosale.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace Ui {
class VxMainWindow;
}
class CallerIdBanner;
class ICallerIDDevice;
class LoginView;
class QLabel;
class SaleScreen;
class VxContentPage;
class VxSidebar;

// The sale window: the open document on the left, the content stack with the product
// navigator on the right; the menu button swaps the sidebar in for the document.
class VxMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Content ids the sidebar sends; the pages behind them are in ContentPageRegistry.
    enum ContentId { ContentClear = -1, ContentRepositorySettings = 800 };

    explicit VxMainWindow(QWidget *parent = nullptr);
    ~VxMainWindow() override;

    void showDocument(int documentId);
    // Fills the header, the customer and table frames, the totals and the buttons for a sale
    // (null: none) shown as documentId (-1: none). The line list is the caller's.
    void showHeader(const RDtoSale *sale, int documentId);
    // The navigator's signals, connected by hand in the constructor. Not slots, so that the
    // form's connection by name does not look for signals of these names.
    void on_productNavigator_categoryGroupChanged(QString categoryId, QString groupId);
    void on_productNavigator_productAdded(QString categoryId, QString groupId, QString productId);
    void loadCategories();
    // Pushes a page built elsewhere onto the content stack and makes it current; the stack
    // owns it, its closeRequested closes it and its catalogueChanged reloads the navigator.
    void openContent(VxContentPage *page);
    // A content page closing itself.
    void closeContent(QWidget *page);

    int documentId() const { return m_documentId; }
    bool isInitialized() const { return m_initialized; }
    // True once initialize() has run.
    bool isReady() const { return m_ready; }
    VxSidebar *sidebar() const { return m_sidebar; }
    const RDtoProductCategoryList *categories() const { return m_categories; }
    const RDtoSale *shownDocument() const { return m_document.get(); }
    // The PIN pad covering the window while cashiers are defined and nobody is logged in.
    LoginView *loginView() const { return m_loginView; }
    // "Kapat": a manager's approval when cashiers are defined and a yes/no question; then the
    // devices are released, the customer display shows its closed lines and the window closes.
    // An open sale stays open for the next start. True when the window was closed.
    bool powerOff();
    // The sale screen of a till on a database; null with the demonstration data.
    SaleScreen *saleScreen() const { return m_saleScreen.get(); }

    // The open sale's customer, stored with the document (without an open sale, the next
    // sale's): lbCari shows the name with the "active" look; clearing it brings "[ Perakende ]"
    // back.
    void setSaleCustomer(const RDtoCustomer &customer);
    void clearSaleCustomer();
    // The customer picker over the content stack, as a tap on frmCari opens it; with a phone,
    // it starts on a new card for that number.
    void chooseCustomer(const QString &newCustomerPhone = QString());
    // An incoming call: the banner shows the caller's card when the number has one.
    void showIncomingCall(const QDateTime &when, int lineNo, const QString &phone);
    CallerIdBanner *callerIdBanner() const { return m_callerBanner; }

signals:
    // initialize() has run: the catalogue and the first document are on screen.
    void ready();

public slots:
    // -1 clears the content stack; a registered id opens a new page of its kind; any other id
    // changes nothing.
    void activateContent(int contentId);
    void on_btMenu_toggled(bool checked);
    void on_btOpenPaused_clicked();
    void on_btPause_clicked();
    void on_btCashDrawer_clicked();
    void initialize();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the PIN pad when a cashier must log in, and takes it away when one has.
    void updateLogin();
    void removeSidebar();
    void updateClock();
    void repolish(QWidget *widget);
    // Listens to the configured caller-ID unit, unless it is the one listened to already.
    void startCallerId();
    void setCssClass(QWidget *frame, QLabel *label, const QString &cssClass);
    // A database repository gets a sale screen; a new repository a new one.
    void syncSaleScreen();

    Ui::VxMainWindow *ui;
    bool m_initialized = false;
    bool m_ready = false;
    VxSidebar *m_sidebar = nullptr;
    LoginView *m_loginView = nullptr;
    int m_documentId = -1;
    RDtoProductCategoryList *m_categories = nullptr;
    // The document on display: its lines are borrowed by the sale line list.
    std::unique_ptr<RDtoSale> m_document;
    CallerIdBanner *m_callerBanner;
    // The caller-ID unit being listened to; the device settings page may build a new one.
    QPointer<ICallerIDDevice> m_callerUnit;
    std::unique_ptr<SaleScreen> m_saleScreen;
    int m_saleGeneration = -1;
};
