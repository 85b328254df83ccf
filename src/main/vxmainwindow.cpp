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
#include "main/theme.h"
#include "main/vxsidebar.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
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
    if (IRepository *repository = currentRepository())
        m_categories = repository->productCategories();
    on_productNavigator_categoryGroupChanged(QStringLiteral("2"), QStringLiteral("1"));
    deleteCategories(previous);
}

void VxMainWindow::on_productNavigator_categoryGroupChanged(QString categoryId, QString groupId)
{
    ui->productNavigator->setCategories(m_categories, categoryId, groupId);
}

void VxMainWindow::on_productNavigator_productAdded(QString categoryId, QString groupId, QString productId)
{
    VX_DEBUG.nospace().noquote() << "ADD PRODUCT " << categoryId << ' ' << groupId << ' ' << productId;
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
    m_documentId = documentId;
    const bool open = documentId >= 0;
    const bool none = documentId == -1;
    ui->pnlBelgeBilgi->setVisible(open);
    ui->lbVoxenta->setVisible(none);
    ui->btOpenPaused->setVisible(none);
    ui->btPause->setVisible(open);
    ui->btCredit->setVisible(open);
    ui->btCash->setVisible(open);

    for (QLabel *label : {ui->lbUrunler, ui->lbPromosyonlar, ui->lbIndirimler, ui->lbOdenen, ui->lbBelgeTipi,
                          ui->lbBelgeNo, ui->lbBelgeZamani, ui->lbMasaSub, ui->lbCariSub})
        label->clear();
    ui->frmMasa->setProperty("cssclass", QString());
    ui->frmCari->setProperty("cssclass", QString());
    ui->lbMasa->setText(tr("[ Ayaküstü ]"));
    ui->lbCari->setText(tr("[ Perakende ]"));
    ui->btCash->setText(tr("Ödeme"));

    // The list lets go of the old lines before their document is deleted.
    ui->listSaledItems->clear();
    if (document) {
        const RDtoSale &sale = *document;
        ui->lbBelgeTipi->setText(sale.documentType == 16 ? tr("e-Fiş") : QString::number(sale.documentType) + QStringLiteral("??"));
        ui->lbBelgeNo->setText(QStringLiteral("ref #") + QString::number(sale.reference));
        const QDateTime started = QDateTime::fromString(sale.startedAt, Qt::ISODate);
        ui->lbBelgeZamani->setText(tr("saat %1 %2 başlattı")
                                       .arg(started.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), sale.startedBy));
        ui->btCash->setText(Format::formatAmount(sale.amountDue, true));
        ui->lbCari->setText(sale.customerName);
        ui->frmCari->setProperty("cssclass", QStringLiteral("active"));
        ui->lbUrunler->setText(Format::formatAmount(sale.productsTotal, false));
        ui->lbIndirimler->setText(Format::formatAmount(sale.discountTotal, false));
        ui->lbPromosyonlar->setText(Format::formatAmount(sale.promotionTotal, false));
        ui->listSaledItems->setLines(&sale.lines);
    }
    // Keep the shown document alive while its lines are on screen; the previous one goes now.
    m_document = std::move(document);

    ui->lbCariSub->setVisible(!ui->lbCariSub->text().isEmpty());
    ui->lbMasaSub->setVisible(!ui->lbMasaSub->text().isEmpty());
    for (QWidget *widget : {static_cast<QWidget *>(ui->frmCari), static_cast<QWidget *>(ui->lbCari),
                            static_cast<QWidget *>(ui->frmMasa), static_cast<QWidget *>(ui->lbMasa)})
        repolish(widget);
    ui->frmTotalDetails->setVisible(!ui->lbPromosyonlar->text().isEmpty() || !ui->lbIndirimler->text().isEmpty()
                                    || !ui->lbOdenen->text().isEmpty());
}

void VxMainWindow::on_btOpenPaused_clicked()
{
    showDocument(1);
}

void VxMainWindow::on_btPause_clicked()
{
    showDocument(-1);
}

void VxMainWindow::on_btCashDrawer_clicked() {}

void VxMainWindow::on_btMenu_toggled(bool checked)
{
    ui->pnlBelgeBilgi->setVisible(!checked && m_documentId >= 0);
    if (m_documentId == -1 && !checked) {
        ui->frmSaat->show();
        ui->lbVoxenta->show();
        removeSidebar();
        ui->content->clear();
        return;
    }
    ui->frmSaat->hide();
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
    if (ui->productNavigator->hasNoCategories())
        loadCategories();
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
