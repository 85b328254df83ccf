/*
 * Checks how a customer gets attached to the sale on the main window, either picked by hand or
 * offered by the caller-ID banner after a call arrives on a pseudo-terminal. Each test starts from
 * a fresh SQLite database that holds one saved customer and one product, and builds its own main
 * window. The helpers find widgets by object name, ring up the product through the window's
 * product-added slot, and read the customer name back from the database rather than from memory.
 * Cleanup removes the window before the devices, repository and database it was built on.
 */
#include "catalogue/calleridbanner.h"
#include "catalogue/customerform.h"
#include "catalogue/customerpicker.h"
#include "component/vxcontentpage.h"
#include "device/deviceregistry.h"
#include "main/appsettings.h"
#include "main/vxcontent.h"
#include "main/salescreen.h"
#include "main/vxmainwindow.h"
#include "repository/repositoryfactory.h"
#include "repository/rpsinglesqlite.h"
#include "sale/sale.h"
#include "support/namedchild.h"
#include "support/ptypair.h"
#include "support/saledatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The customer of the sale on the sale screen: the picker behind frmCari, and the caller-ID
// banner fed by a Hugin unit on a pseudo-terminal.
class TstSaleCustomer : public QObject
{
    Q_OBJECT

private:
    // Recreated in init for every test, so each test sees only the customer and product added
    // there.
    std::unique_ptr<SaleDatabase> m_db;
    std::unique_ptr<VxMainWindow> m_window;
    // Product id returned by addProduct; ringUpTea passes it as text, so it must be set before any
    // tap.
    qint32 m_tea = 0;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return namedChild<T>(m_window.get(), name);
    }
    QWidget *currentPage() const { return child<VxContent>("content")->currentWidget(); }
    // Empty while the sale is retail; the tests expect "active" once a customer is set.
    QString cssClass() const { return child("frmCari")->property("cssclass").toString(); }
    void ringUpTea() { m_window->on_productNavigator_productAdded(QString(), QString(), QString::number(m_tea)); }
    // The customer stored with the open sale's document.
    QString storedCustomer() const
    {
        // A null document means no line has been rung up yet.
        const RDtoSale *open = m_window->saleScreen()->sale()->document();
        if (!open)
            return QStringLiteral("<no sale>");
        // A fresh repository reloads the row by id, so the check covers what was written and not
        // only the in-memory sale.
        std::unique_ptr<RDtoSale> stored(RPSingleSQLite().document(open->id));
        // The two marker strings keep "no sale" and "not saved" apart from a real empty name in a
        // failed QCOMPARE.
        return stored ? stored->customerName : QStringLiteral("<not stored>");
    }

    bool startWindow()
    {
        // The repository must exist before the window is built, which is why it comes first and a
        // failure stops here.
        if (!createRepository(RepositorySingleSQLite))
            return false;
        m_window.reset(new VxMainWindow);
        m_window->resize(1280, 800);
        m_window->show();
        // Both waits matter: a window can be exposed before it reports isReady.
        return QTest::qWaitForWindowExposed(m_window.get()) && QTest::qWaitFor([this] { return m_window->isReady(); });
    }

private slots:
    void initTestCase() { qRegisterMetaType<RDtoCustomer>(); }

    void init()
    {
        m_db.reset(new SaleDatabase(QStringLiteral("QSQLITE")));
        QVERIFY(m_db->ready());
        RPSingleSQLite repository;
        RDtoCustomer ayse;
        ayse.name = QStringLiteral("Ayşe Yılmaz");
        ayse.phone = QStringLiteral("5321234567");
        QVERIFY(repository.saveCustomer(ayse).isSuccess());
        // Price 1500 is in hundredths, so the tea line costs 15,00.
        m_tea = m_db->addProduct(QStringLiteral("Çay"), 1500, 10);
        QVERIFY(m_tea > 0);
    }

    void cleanup()
    {
        // Torn down in the reverse order of setup: window, devices, repository, then database.
        m_window.reset();
        DeviceRegistry::releaseAll();
        createRepository(5);
        m_db.reset();
    }

    void pickerSetsAndClears()
    {
        QVERIFY(startWindow());
        // A line must be open first, or storedCustomer would report "<no sale>".
        ringUpTea();
        QVERIFY(child("frmCari")->isVisible());
        QCOMPARE(child<QLabel>("lbCari")->text(), QStringLiteral("[ Perakende ]"));
        QTest::mouseClick(child("frmCari"), Qt::LeftButton);
        auto *picker = qobject_cast<CustomerPicker *>(currentPage());
        QVERIFY(picker);
        // Index 0 is the only customer saved in init.
        picker->choose(0);
        QVERIFY(!qobject_cast<CustomerPicker *>(currentPage()));
        QCOMPARE(child<QLabel>("lbCari")->text(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(cssClass(), QStringLiteral("active"));
        QCOMPARE(storedCustomer(), QStringLiteral("Ayşe Yılmaz"));

        QTest::mouseClick(child("frmCari"), Qt::LeftButton);
        picker = qobject_cast<CustomerPicker *>(currentPage());
        QVERIFY(picker);
        // The retail button clears the customer: the label returns to "[ Perakende ]", the css
        // class empties and the stored name becomes an empty string.
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btRetail")), Qt::LeftButton);
        QCOMPARE(child<QLabel>("lbCari")->text(), QStringLiteral("[ Perakende ]"));
        QCOMPARE(cssClass(), QString());
        QCOMPARE(storedCustomer(), QString());
    }

    void callerId()
    {
        PtyPair pty;
        QVERIFY2(pty.isReady(), qPrintable(pty.errorText()));
        // Written before startWindow so the window sets up the caller-ID unit from them.
        AppSettings::instance()->setValue(QStringLiteral("callerIDModel"), QStringLiteral("CALLERID_HUGIN"));
        AppSettings::instance()->setValue(QStringLiteral("callerIDPort"), pty.deviceSpec());
        QVERIFY(startWindow());
        CallerIdBanner *banner = m_window->callerIdBanner();
        QVERIFY(banner->isHidden());

        // A known caller before anything is rung up: one tap puts the card on the sale that the
        // first line opens.
        QVERIFY(pty.writeToDevice("01 12/03/26 14:05 05321234567\r"));
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("Arayan: Ayşe Yılmaz  (532) 123 45 67"));
        QTest::mouseClick(banner->findChild<QPushButton *>(QStringLiteral("btAddToSale")), Qt::LeftButton);
        QVERIFY(banner->isHidden());
        QCOMPARE(m_window->saleScreen()->sale()->nextCustomerName(), QStringLiteral("Ayşe Yılmaz"));
        ringUpTea();
        QCOMPARE(child<QLabel>("lbCari")->text(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(storedCustomer(), QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(m_window->saleScreen()->sale()->nextCustomerName(), QString());

        // An unknown one: a new card with the number filled in, taken for the sale once saved.
        QVERIFY(pty.writeToDevice("02 12/03/26 14:07 02125554433\r"));
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("Arayan: (212) 555 44 33 (kayıtlı değil)"));
        QTest::mouseClick(banner->findChild<QPushButton *>(QStringLiteral("btNewCustomer")), Qt::LeftButton);
        auto *picker = qobject_cast<CustomerPicker *>(currentPage());
        QVERIFY(picker);
        CustomerForm *form = picker->form();
        QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("tePhone"))->text(), QStringLiteral("(212) 555 44 33"));
        form->findChild<QLineEdit *>(QStringLiteral("teName"))->setText(QStringLiteral("Deniz Kaya"));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btSave")), Qt::LeftButton);
        QCOMPARE(child<QLabel>("lbCari")->text(), QStringLiteral("Deniz Kaya"));
        QCOMPARE(storedCustomer(), QStringLiteral("Deniz Kaya"));
        // Looked up by the ten digits without the leading zero the device sent.
        std::unique_ptr<RDtoCustomer> deniz(RPSingleSQLite().customerByPhone(QStringLiteral("2125554433")));
        QVERIFY(deniz);
        QCOMPARE(deniz->name, QStringLiteral("Deniz Kaya"));

        // The device settings built the unit anew: once their page closes, calls come again.
        DeviceRegistry::reload();
        // Opens a content page so that closing it can be checked to bring calls back after the
        // reload.
        m_window->activateContent(400);
        auto *page = qobject_cast<VxContentPage *>(currentPage());
        QVERIFY(page);
        emit page->closeRequested(page);
        QVERIFY(pty.writeToDevice("01 12/03/26 14:09 05321234567\r"));
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("Arayan: Ayşe Yılmaz  (532) 123 45 67"));
    }
};

QTEST_MAIN(TstSaleCustomer)
#include "tst_salecustomer.moc"
