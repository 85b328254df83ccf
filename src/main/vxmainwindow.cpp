#include "main/vxmainwindow.h"

#include "ui_vxmainwindow.h"

#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/loginview.h"
#include "backoffice/pinpad.h"
#include "backoffice/managerapproval.h"
#include "component/contentpageregistry.h"
#include "component/dlgquestion.h"
#include "component/vxcontentpage.h"
#include "device/deviceregistry.h"
#include "device/ivfddevice.h"
#include "icons/iconfont.h"
#include "logging/log.h"
#include "main/contentpages.h"
#include "main/salescreen.h"
#include "main/theme.h"
#include "main/vxsidebar.h"
#include "repository/irepository.h"
#include "device/deviceregistry.h"
#include "repository/repositoryfactory.h"
#include "sale/drawerjob.h"
#include "sale/pausedsalespage.h"
#include "sale/paymentpage.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStyle>
#include <QTimer>

VxMainWindow::VxMainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::VxMainWindow)
{
    registerContentPages();
    ui->setupUi(this);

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
    connect(CashierSession::instance(), &CashierSession::cashierChanged, this, &VxMainWindow::updateLogin);
    connect(CashierSession::instance(), &CashierSession::cashierListChanged, this, &VxMainWindow::updateLogin);
}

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
    QCoreApplication::processEvents();
    if (currentRepository()) {
        loadCategories();
        showDocument(-1);
        syncSaleScreen();
    } else {
        showDocument(-1);
        ui->btMenu->setChecked(true);
        activateContent(ContentRepositorySettings);
    }
    updateLogin();
    m_ready = true;
    emit ready();
}

void VxMainWindow::loadCategories()
{
    // The views let go of the old records before they are deleted, also when the new catalogue
    // has no category "2" to cascade through.
    ui->productNavigator->clearAll();
    RDtoProductCategoryList *previous = m_categories;
    m_categories = nullptr;
    IRepository *repository = currentRepository();
    if (repository)
        m_categories = repository->productCategories();
    // A till's own catalogue opens at its first category; the demonstration data at category 2.
    const bool ownCatalogue = repository && repository->isDatabaseBacked();
    const QString category = ownCatalogue && m_categories && !m_categories->isEmpty() ? m_categories->first()->id
                                                                                      : QStringLiteral("2");
    ui->productNavigator->setEmptyHint(
        ownCatalogue ? tr("Katalog boş. Ürünleri Stok Kartları'ndan girin ya da Ayarlar > Veritabanı sayfasında "
                          "\"Örnek katalog yükle\" ile örnek kafe kataloğunu yükleyin.")
                     : QString());
    on_productNavigator_categoryGroupChanged(category, QStringLiteral("1"));
    deleteCategories(previous);
}

void VxMainWindow::on_productNavigator_categoryGroupChanged(QString categoryId, QString groupId)
{
    ui->productNavigator->setCategories(m_categories, categoryId, groupId);
}

void VxMainWindow::on_productNavigator_productAdded(QString categoryId, QString groupId, QString productId)
{
    VX_DEBUG.nospace().noquote() << "ADD PRODUCT " << categoryId << ' ' << groupId << ' ' << productId;
    if (m_saleScreen)
        m_saleScreen->productTapped(productId);
}

void VxMainWindow::syncSaleScreen()
{
    IRepository *repository = currentRepository();
    const bool wanted = repository && repository->isDatabaseBacked();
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

    for (QLabel *label : {ui->lbUrunler, ui->lbPromosyonlar, ui->lbIndirimler, ui->lbOdenen, ui->lbBelgeTipi,
                          ui->lbBelgeNo, ui->lbBelgeZamani, ui->lbMasaSub, ui->lbCariSub})
        label->clear();
    QString table = tr("[ Ayaküstü ]");
    QString customer = tr("[ Perakende ]");
    ui->btCash->setText(tr("Ödeme"));
    if (sale) {
        ui->lbBelgeTipi->setText(sale->documentType == RDtoSale::ElectronicReceipt
                                     ? tr("e-Fiş")
                                     : QString::number(sale->documentType) + QStringLiteral("??"));
        ui->lbBelgeNo->setText(QStringLiteral("ref #") + QString::number(sale->reference));
        const QDateTime started = QDateTime::fromString(sale->startedAt, Qt::ISODate);
        ui->lbBelgeZamani->setText(tr("saat %1 %2 başlattı")
                                       .arg(started.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), sale->startedBy));
        // What is still due: the whole amount until something is paid.
        ui->btCash->setText(Format::formatAmount(sale->amountDue - sale->paidTotal, true));
        if (!sale->customerName.isEmpty())
            customer = sale->customerName;
        if (!sale->tableLabel.isEmpty())
            table = sale->tableLabel;
        ui->lbUrunler->setText(Format::formatAmount(sale->productsTotal, false));
        ui->lbIndirimler->setText(Format::formatAmount(sale->discountTotal, false));
        ui->lbPromosyonlar->setText(Format::formatAmount(sale->promotionTotal, false));
        if (sale->repository && sale->repository->isDatabaseBacked())
            ui->lbOdenen->setText(Format::formatAmount(sale->paidTotal, false));
    }
    ui->lbMasa->setText(table);
    ui->lbCari->setText(customer);
    setCssClass(ui->frmMasa, ui->lbMasa, sale && !sale->tableLabel.isEmpty() ? QStringLiteral("active") : QString());
    setCssClass(ui->frmCari, ui->lbCari,
                sale && customer != tr("[ Perakende ]") ? QStringLiteral("active") : QString());

    ui->lbCariSub->setVisible(!ui->lbCariSub->text().isEmpty());
    ui->lbMasaSub->setVisible(!ui->lbMasaSub->text().isEmpty());
    ui->frmTotalDetails->setVisible(!ui->lbPromosyonlar->text().isEmpty() || !ui->lbIndirimler->text().isEmpty()
                                    || !ui->lbOdenen->text().isEmpty());
}

void VxMainWindow::on_btOpenPaused_clicked()
{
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
        if (!m_sidebar) {
            m_sidebar = new VxSidebar(this);
            connect(m_sidebar, &VxSidebar::onContentChanged, this, &VxMainWindow::activateContent);
            connect(m_sidebar, &VxSidebar::powerOffRequested, this, &VxMainWindow::powerOff);
            ui->leftcontainer->addWidget(m_sidebar);
        }
        ui->leftcontainer->setCurrentWidget(m_sidebar);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setHorizontalStretch(1);
        ui->left->setSizePolicy(policy);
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
    ui->leftcontainer->setCurrentIndex(0);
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
    if (!entry || !entry->create)
        return;
    if (VxContentPage *page = entry->create(this))
        openContent(page);
}

void VxMainWindow::openContent(VxContentPage *page)
{
    if (!page)
        return;
    connect(page, &VxContentPage::closeRequested, this, &VxMainWindow::closeContent, Qt::UniqueConnection);
    connect(page, &VxContentPage::contentRequested, this, &VxMainWindow::activateContent, Qt::UniqueConnection);
    ui->content->addWidget(page);
    ui->content->setCurrentWidget(page);
}

void VxMainWindow::closeContent(QWidget *page)
{
    ui->content->closePage(page);
    ui->btMenu->setChecked(ui->content->count() > 1);
    // A page may have installed another repository (the settings page) or filled the catalogue.
    const bool repositoryChanged = (m_saleScreen || (currentRepository() && currentRepository()->isDatabaseBacked())) &&
                                   m_saleGeneration != repositoryGeneration();
    if (ui->productNavigator->hasNoCategories() || repositoryChanged)
        loadCategories();
    syncSaleScreen();
}

void VxMainWindow::updateLogin()
{
    IRepository *repository = currentRepository();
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
    if (!ManagerApproval::approved(ManagerApproval::obtain(this, repository, tr("Kapat: programı kapatmak"))))
        return false;
    if (!DlgQuestion::ask(this, tr("Program kapatılsın mı?"), true))
        return false;
    VX_INFO << "Closing the terminal";
    if (IVfdDevice *display = DeviceRegistry::customerDisplay())
        display->showClosed();
    DeviceRegistry::releaseAll();
    close();
    return true;
}
