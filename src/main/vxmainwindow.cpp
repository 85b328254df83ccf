/*
 * Builds and runs the sale window: the constructor sets the glyph buttons and wires the navigator,
 * caller banner and cashier session, and the first Polish event schedules initialize() for after
 * the window is shown. With a database-backed repository, initialize() loads the catalogue, shows
 * the empty sale, builds the sale screen and starts caller ID; without a repository it opens the
 * repository settings page instead. Content pages are pushed onto ui->content. Closing one
 * rechecks the repository generation, then reloads the catalogue and rebuilds the sale screen when
 * it changed. m_categories and m_document are borrowed by the navigator and the line list, so
 * those views are always emptied before either record is deleted.
 */
#include "main/vxmainwindow.h"

#include "ui_vxmainwindow.h"

#include "catalogue/calleridbanner.h"
#include "catalogue/customerpicker.h"
#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/loginview.h"
#include "backoffice/pinpad.h"
#include "backoffice/managerapproval.h"
#include "component/contentpageregistry.h"
#include "component/dlgquestion.h"
#include "component/vxcontentpage.h"
#include "device/deviceregistry.h"
#include "device/icalleriddevice.h"
#include "device/ivfddevice.h"
#include "icons/iconfont.h"
#include "logging/log.h"
#include "main/contentpages.h"
#include "main/salescreen.h"
#include "main/theme.h"
#include "main/vxsidebar.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "sale/drawerjob.h"
#include "sale/pausedsalespage.h"
#include "sale/paymentpage.h"
#include "sale/sale.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStyle>
#include <QTimer>

// Content pages are registered before the form is built. The banner has no parent here and gets
// one when it is added to the layout below.
VxMainWindow::VxMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::VxMainWindow)
    , m_callerBanner(new CallerIdBanner)
{
    registerContentPages();
    ui->setupUi(this);

    // Each listed widget shows one icon-font character. It is set through the "text" property, so
    // labels and buttons take it the same way.
    const QFont icons = IconFont::instance()->iconFont(fontSizeForClass(QStringLiteral("fsBig")));
    const struct {
        QWidget *widget;
        ushort glyph;
    } glyphs[] = {
        {ui->icnMasa, IconFont::ShoppingBag},   {ui->icnCari, IconFont::AddressBook},
        {ui->btOpenPaused, IconFont::FolderOpen}, {ui->btPause, IconFont::Pause},
        {ui->btCashDrawer, IconFont::CashRegister},
    };
    for (const auto &g : glyphs) {
        g.widget->setFont(icons);
        g.widget->setProperty("text", QString(QChar(g.glyph)));
    }

    connect(ui->productNavigator, &VxProductNavigator::onCategoryGroupChanged, this,
            &VxMainWindow::on_productNavigator_categoryGroupChanged);
    connect(ui->productNavigator, &VxProductNavigator::onProductAdded, this,
            &VxMainWindow::on_productNavigator_productAdded);

    // A tap on the customer frame chooses the sale's customer.
    ui->frmCari->installEventFilter(this);
    // Incoming calls show above the sale without stopping it.
    ui->gridLayout_4->addWidget(m_callerBanner, 0, 0);
    connect(m_callerBanner, &CallerIdBanner::addToSaleRequested, this, &VxMainWindow::setSaleCustomer);
    connect(m_callerBanner, &CallerIdBanner::newCustomerRequested, this,
            [this](const QString &phone) { chooseCustomer(phone); });
    connect(CashierSession::instance(), &CashierSession::cashierChanged, this, &VxMainWindow::updateLogin);
    connect(CashierSession::instance(), &CashierSession::cashierListChanged, this, &VxMainWindow::updateLogin);
}

// The content stack is emptied first, then the sale screen, then the views; the categories and the
// document they point into are deleted last.
VxMainWindow::~VxMainWindow()
{
    // The views borrow these records: empty them before the records go.
    ui->content->clear();
    m_saleScreen.reset();
    ui->listSaledItems->clear();
    ui->productNavigator->clearAll();
    deleteCategories(m_categories);
    m_categories = nullptr;
    m_document.reset();
    delete ui;
}

bool VxMainWindow::event(QEvent *event)
{
    // The base class handles the event first. m_initialized ensures that later Polish events, for
    // example after a style change, do not schedule initialize() again.
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Polish && !m_initialized) {
        m_initialized = true;
        if (layout())
            layout()->update();
        // Runs once the window is on screen.
        QTimer::singleShot(0, this, &VxMainWindow::initialize);
    }
    return result;
}

void VxMainWindow::initialize()
{
    // Pending events, such as the first paint, are handled before the loading below.
    QCoreApplication::processEvents();
    if (currentRepository()) {
        loadCategories();
        showDocument(-1);
        syncSaleScreen();
        startCallerId();
    } else {
        showDocument(-1);
        ui->btMenu->setChecked(true);
        // Without a repository the menu opens and the repository settings page is pushed, so that
        // one can be configured.
        activateContent(ContentRepositorySettings);
    }
    updateLogin();
    // closeContent() restarts caller ID only once this is set.
    m_ready = true;
    emit ready();
}

void VxMainWindow::loadCategories()
{
    // The views let go of the old records before they are deleted, also when the new catalogue
    // has no category "2" to cascade through.
    ui->productNavigator->clearAll();
    // The old list stays alive until the navigator holds the new one, and is deleted at the end.
    RDtoProductCategoryList *previous = m_categories;
    m_categories = nullptr;
    IRepository *repository = currentRepository();
    const bool ownCatalogue = repository && repository->isDatabaseBacked();
    // A till's own catalogue may be large: its products are read group by group, as shown.
    if (ownCatalogue) {
        m_categories = repository->catalogueOutline();
        // A group whose products could not be read shows empty and is read again when it is
        // shown next.
        ui->productNavigator->setGroupLoader([](RDtoProductGroup *group) {
            IRepository *current = currentRepository();
            // The loader asks for the current repository at call time, not the one captured here,
            // so it follows a repository swap. productsLoaded is false when no repository is
            // installed or the read fails.
            group->productsLoaded = current && current->groupProducts(group->id, &group->products);
            if (!group->productsLoaded)
                VX_ERROR << "Products of group" << group->id << "not read";
        });
    } else if (repository) {
        m_categories = repository->productCategories();
    }
    // A till's own catalogue opens at its first category; the demonstration data at category 2.
    const QString category = ownCatalogue && m_categories && !m_categories->isEmpty() ? m_categories->first()->id
                                                                                      : QStringLiteral("2");
    ui->productNavigator->setEmptyHint(
        ownCatalogue ? tr("Katalog boş. Ürünleri Stok Kartları'ndan girin ya da Ayarlar > Veritabanı sayfasında "
                          "\"Örnek katalog yükle\" ile örnek kafe kataloğunu yükleyin.")
                     : QString());
    // Goes through the same handler as the navigator's own signal, with group "1".
    on_productNavigator_categoryGroupChanged(category, QStringLiteral("1"));
    deleteCategories(previous);
}

void VxMainWindow::on_productNavigator_categoryGroupChanged(QString categoryId, QString groupId)
{
    // m_categories may be null when no repository is installed.
    ui->productNavigator->setCategories(m_categories, categoryId, groupId);
}

void VxMainWindow::on_productNavigator_productAdded(QString categoryId, QString groupId, QString productId)
{
    VX_DEBUG.nospace().noquote() << "ADD PRODUCT " << categoryId << ' ' << groupId << ' ' << productId;
    // Without a sale screen (demonstration data), a tapped product is only logged.
    if (m_saleScreen)
        m_saleScreen->productTapped(productId);
}

void VxMainWindow::syncSaleScreen()
{
    IRepository *repository = currentRepository();
    const bool wanted = repository && repository->isDatabaseBacked();
    // Example: with a screen, a database repository and an equal generation, nothing changes. A
    // swapped repository has a new generation, so its screen is torn down and built again.
    if (m_saleScreen && wanted && m_saleGeneration == repositoryGeneration())
        return;
    if (!m_saleScreen && !wanted)
        return;
    // The sale pages work on the sale that goes now.
    for (int i = ui->content->count() - 1; i > 0; --i) {
        QWidget *page = ui->content->widget(i);
        if (qobject_cast<PaymentPage *>(page) || qobject_cast<PausedSalesPage *>(page))
            ui->content->closePage(page);
    }
    const bool replaced = m_saleScreen != nullptr;
    m_saleScreen.reset();
    // A replaced screen leaves the header on the empty sale.
    if (replaced)
        showDocument(-1);
    if (!wanted)
        return;
    m_saleGeneration = repositoryGeneration();
    m_saleScreen.reset(new SaleScreen(repository, this, ui));
    m_saleScreen->start();
}

void VxMainWindow::repolish(QWidget *widget)
{
    // Unpolishing and polishing again reapplies style-sheet rules that select on the dynamic
    // "cssclass" property.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void VxMainWindow::showDocument(int documentId)
{
    std::unique_ptr<RDtoSale> document;
    if (documentId >= 0) {
        if (IRepository *repository = currentRepository())
            document.reset(repository->document(documentId));
        // Nothing to read from: show the empty sale instead.
        if (!document) {
            VX_WARN << "No document" << documentId;
            documentId = -1;
        }
    }
    // The list lets go of the old lines before their document is deleted.
    ui->listSaledItems->clear();
    // The header is set before the new lines, which come from the document kept below.
    showHeader(document.get(), documentId);
    if (document)
        ui->listSaledItems->setLines(&document->lines);
    // Keep the shown document alive while its lines are on screen; the previous one goes now.
    m_document = std::move(document);
}

void VxMainWindow::setCssClass(QWidget *frame, QLabel *label, const QString &cssClass)
{
    // Re-polishing costs a style-sheet pass: only when the look really changes.
    if (frame->property("cssclass").toString() == cssClass && frame->property("cssclass").isValid())
        return;
    frame->setProperty("cssclass", cssClass);
    repolish(frame);
    repolish(label);
}

void VxMainWindow::showHeader(const RDtoSale *sale, int documentId)
{
    // m_documentId also drives on_btMenu_toggled() and updateClock(): -1 means no document is
    // open.
    m_documentId = documentId;
    const bool open = documentId >= 0;
    const bool none = documentId == -1;
    ui->pnlBelgeBilgi->setVisible(open);
    ui->lbVoxenta->setVisible(none);
    ui->btOpenPaused->setVisible(none);
    ui->btPause->setVisible(open);
    ui->btCredit->setVisible(open);
    ui->btCash->setVisible(open);
    updateClock();

    // Every text is worked out first and set once: a label that keeps its text is not laid out
    // or painted again (the header follows every tap).
    QString type, number, started, due = tr("Ödeme"), products, discounts, promotions, paid;
    QString table = tr("[ Ayaküstü ]");
    QString customer = tr("[ Perakende ]");
    if (sale) {
        type = sale->documentType == RDtoSale::ElectronicReceipt ? tr("e-Fiş")
                                                                 : QString::number(sale->documentType) + QStringLiteral("??");
        number = QStringLiteral("ref #") + QString::number(sale->reference);
        const QDateTime when = QDateTime::fromString(sale->startedAt, Qt::ISODate);
        started = tr("saat %1 %2 başlattı").arg(when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), sale->startedBy);
        // What is still due: the whole amount until something is paid.
        due = Format::formatAmount(sale->amountDue - sale->paidTotal, true);
        if (!sale->customerName.isEmpty())
            customer = sale->customerName;
        if (!sale->tableLabel.isEmpty())
            table = sale->tableLabel;
        products = Format::formatAmount(sale->productsTotal, false);
        discounts = Format::formatAmount(sale->discountTotal, false);
        promotions = Format::formatAmount(sale->promotionTotal, false);
        // The paid total is only shown for a database-backed sale.
        if (sale->repository && sale->repository->isDatabaseBacked())
            paid = Format::formatAmount(sale->paidTotal, false);
    }
    const QString empty;
    const struct {
        QLabel *label;
        const QString &text;
    } texts[] = {{ui->lbBelgeTipi, type},   {ui->lbBelgeNo, number},       {ui->lbBelgeZamani, started},
                 {ui->lbUrunler, products}, {ui->lbIndirimler, discounts}, {ui->lbPromosyonlar, promotions},
                 {ui->lbOdenen, paid},      {ui->lbMasaSub, empty},        {ui->lbCariSub, empty}};
    for (const auto &t : texts) {
        if (t.label->text() != t.text)
            t.label->setText(t.text);
    }
    if (ui->btCash->text() != due)
        ui->btCash->setText(due);
    if (ui->lbMasa->text() != table)
        ui->lbMasa->setText(table);
    if (ui->lbCari->text() != customer)
        ui->lbCari->setText(customer);
    // A frame gets the "active" look only while a sale is shown and its table label or customer
    // name differs from the placeholder.
    setCssClass(ui->frmMasa, ui->lbMasa, sale && !sale->tableLabel.isEmpty() ? QStringLiteral("active") : QString());
    setCssClass(ui->frmCari, ui->lbCari,
                sale && customer != tr("[ Perakende ]") ? QStringLiteral("active") : QString());

    ui->lbCariSub->setVisible(!ui->lbCariSub->text().isEmpty());
    ui->lbMasaSub->setVisible(!ui->lbMasaSub->text().isEmpty());
    // With no sale, all three totals are empty and the details frame is hidden.
    ui->frmTotalDetails->setVisible(!ui->lbPromosyonlar->text().isEmpty() || !ui->lbIndirimler->text().isEmpty()
                                    || !ui->lbOdenen->text().isEmpty());
}

void VxMainWindow::on_btOpenPaused_clicked()
{
    // Without a sale screen, opening a paused sale shows demonstration document 1, and pausing
    // shows the empty sale.
    if (m_saleScreen)
        m_saleScreen->openPaused();
    else
        showDocument(1);
}

void VxMainWindow::on_btPause_clicked()
{
    if (m_saleScreen)
        m_saleScreen->pause();
    else
        showDocument(-1);
}

void VxMainWindow::on_btCashDrawer_clicked()
{
    // The job deletes itself once it reports back; a message is shown only on failure.
    auto *job = new DrawerJob(DeviceRegistry::cashDrawer(), this);
    connect(job, &DrawerJob::finished, this, [this, job](bool ok, const QString &error) {
        job->deleteLater();
        if (!ok)
            DlgQuestion::showMessage(this, tr("Çekmece"), error);
    });
    job->start();
}

void VxMainWindow::on_btMenu_toggled(bool checked)
{
    // The document panel is hidden while the menu is open.
    ui->pnlBelgeBilgi->setVisible(!checked && m_documentId >= 0);
    updateClock();
    if (m_documentId == -1 && !checked) {
        ui->lbVoxenta->show();
        removeSidebar();
        ui->content->clear();
        return;
    }
    if (checked) {
        ui->lbVoxenta->show();
        // The sidebar is built once and reused until removeSidebar() deletes it.
        if (!m_sidebar) {
            m_sidebar = new VxSidebar(this);
            connect(m_sidebar, &VxSidebar::onContentChanged, this, &VxMainWindow::activateContent);
            connect(m_sidebar, &VxSidebar::powerOffRequested, this, &VxMainWindow::powerOff);
            ui->leftcontainer->addWidget(m_sidebar);
        }
        ui->leftcontainer->setCurrentWidget(m_sidebar);
        // Stretch 1 here and 4 in removeSidebar() make the left column share width differently
        // with and without the sidebar.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setHorizontalStretch(1);
        ui->left->setSizePolicy(policy);
        // The content stack is cleared whenever the menu is toggled.
        ui->content->clear();
    } else {
        ui->lbVoxenta->hide();
        removeSidebar();
        ui->content->clear();
    }
}

void VxMainWindow::updateClock()
{
    // The clock has the header to itself only while no document is open and the menu is closed.
    ui->frmSaat->setVisible(m_documentId == -1 && !ui->btMenu->isChecked());
}

void VxMainWindow::removeSidebar()
{
    if (!m_sidebar)
        return;
    // The left stack returns to its first page before the sidebar leaves it.
    ui->leftcontainer->setCurrentIndex(0);
    // After this, no content request from the sidebar arrives while its deletion is pending.
    disconnect(m_sidebar, &VxSidebar::onContentChanged, this, &VxMainWindow::activateContent);
    ui->leftcontainer->removeWidget(m_sidebar);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(4);
    ui->left->setSizePolicy(policy);
    // The sidebar may be the sender of the signal that closes it.
    m_sidebar->hide();
    m_sidebar->deleteLater();
    m_sidebar = nullptr;
}

void VxMainWindow::activateContent(int contentId)
{
    if (contentId == ContentClear) {
        ui->content->clear();
        return;
    }
    const ContentPageRegistry::Entry *entry = ContentPageRegistry::find(contentId);
    // An unknown id, or an entry without a factory, changes nothing.
    if (!entry || !entry->create)
        return;
    if (VxContentPage *page = entry->create(this))
        openContent(page);
}

void VxMainWindow::openContent(VxContentPage *page)
{
    if (!page)
        return;
    // UniqueConnection keeps a page opened again through here from being connected twice.
    connect(page, &VxContentPage::closeRequested, this, &VxMainWindow::closeContent, Qt::UniqueConnection);
    // A page that changed the catalogue: the navigator shows the new one.
    connect(page, &VxContentPage::catalogueChanged, this, &VxMainWindow::loadCategories, Qt::UniqueConnection);
    connect(page, &VxContentPage::contentRequested, this, &VxMainWindow::activateContent, Qt::UniqueConnection);
    // The stack reparents the page and deletes it when it is closed.
    ui->content->addWidget(page);
    ui->content->setCurrentWidget(page);
}

void VxMainWindow::closeContent(QWidget *page)
{
    ui->content->closePage(page);
    // The menu button follows whether pages remain. Unchecking it runs on_btMenu_toggled(), which
    // removes the sidebar.
    ui->btMenu->setChecked(ui->content->count() > 1);
    // A page may have installed another repository (the settings page) or filled the catalogue.
    const bool repositoryChanged = (m_saleScreen || (currentRepository() && currentRepository()->isDatabaseBacked())) &&
                                   m_saleGeneration != repositoryGeneration();
    // An empty navigator is also reloaded, for example after a page filled the catalogue.
    if (ui->productNavigator->hasNoCategories() || repositoryChanged)
        loadCategories();
    syncSaleScreen();
    // A settings page may have built the devices anew.
    if (m_ready && currentRepository())
        startCallerId();
}

bool VxMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frmCari && event->type() == QEvent::MouseButtonRelease) {
        chooseCustomer();
        // The release is consumed so that the frame does not handle it as well.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void VxMainWindow::chooseCustomer(const QString &newCustomerPhone)
{
    IRepository *repository = currentRepository();
    if (!repository)
        return;
    auto *picker = new CustomerPicker(repository, this);
    connect(picker, &CustomerPicker::customerChosen, this, &VxMainWindow::setSaleCustomer);
    connect(picker, &CustomerPicker::retailChosen, this, &VxMainWindow::clearSaleCustomer);
    // With a phone, the picker starts on a new card for that number.
    if (!newCustomerPhone.isEmpty())
        picker->newCustomer(newCustomerPhone);
    openContent(picker);
}

void VxMainWindow::setSaleCustomer(const RDtoCustomer &customer)
{
    if (m_saleScreen) {
        // Stored with the document; the header follows the sale's change.
        Sale *sale = m_saleScreen->sale();
        const RDtoResult result = sale->setCustomer(customer.code, customer.name, customer.id);
        if (!result.isSuccess())
            m_saleScreen->notify(result.message);
        else if (!sale->hasDocument() && customer.id != 0)
            m_saleScreen->notify(tr("%1 ilk ürünle satışa eklenecek.").arg(customer.name));
        return;
    }
    // The demonstration data stores nothing: only the shown document changes.
    if (!m_document)
        return;
    m_document->customerCode = customer.code;
    m_document->customerName = customer.name;
    m_document->customerId = customer.id;
    showHeader(m_document.get(), m_documentId);
}

void VxMainWindow::clearSaleCustomer()
{
    // A default customer stands for retail.
    setSaleCustomer(RDtoCustomer());
}

void VxMainWindow::startCallerId()
{
    ICallerIDDevice *unit = DeviceRegistry::callerId();
    // m_callerUnit becomes null if its unit is deleted, so a rebuilt unit gets connected; the same
    // unit is skipped to avoid a second connection.
    if (!unit || unit == m_callerUnit)
        return;
    m_callerUnit = unit;
    connect(unit, &ICallerIDDevice::incoming_call, this, &VxMainWindow::showIncomingCall);
    // A failed start is only logged, and the connection stays in place.
    if (!unit->startMonitoring())
        VX_WARN << "Caller ID does not start on" << unit->portSpec();
}

void VxMainWindow::showIncomingCall(const QDateTime &, int lineNo, const QString &phone)
{
    IRepository *repository = currentRepository();
    // The looked-up customer is owned here and deleted when this method returns.
    std::unique_ptr<RDtoCustomer> customer(repository ? repository->customerByPhone(phone) : nullptr);
    // No number or name in the log: they are the customers' own.
    VX_INFO << "Incoming call on line" << lineNo << (customer ? "from a known customer" : "from an unknown number");
    m_callerBanner->showCall(phone, customer.get());
}

void VxMainWindow::updateLogin()
{
    IRepository *repository = currentRepository();
    // The login is needed only with a repository, no logged-in cashier and at least one cashier
    // defined.
    const bool needed = repository && !CashierSession::instance()->isLoggedIn() && CashierStore(repository).hasCashiers();
    if (needed && !m_loginView) {
        m_loginView = new LoginView(repository, this);
        m_loginView->show();
        m_loginView->pinPad()->setFocus();
    } else if (!needed && m_loginView) {
        m_loginView->hide();
        m_loginView->deleteLater(); // it may be the sender
        m_loginView = nullptr;
    }
}

bool VxMainWindow::powerOff()
{
    IRepository *repository = currentRepository();
    // The manager's approval is asked for first, then the yes/no question; if either is refused,
    // nothing is released and false is returned.
    if (!ManagerApproval::approved(ManagerApproval::obtain(this, repository, tr("Kapat: programı kapatmak"))))
        return false;
    if (!DlgQuestion::ask(this, tr("Program kapatılsın mı?"), true))
        return false;
    VX_INFO << "Closing the terminal";
    // The customer display shows its closed lines before every device is released.
    if (IVfdDevice *display = DeviceRegistry::customerDisplay())
        display->showClosed();
    DeviceRegistry::releaseAll();
    close();
    return true;
}
