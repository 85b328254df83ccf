#pragma once

#include <QObject>
#include <QTimer>

class IVfdDevice;
class Sale;

// The customer display during a sale: each added line shows its name and "qty x price", the
// payment page the total, and with no sale open the welcome message. After a sale the change
// is shown, then the bye message. Writes are collected for a moment and sent after the screen
// has been updated, so a slow display never holds up a tap. Without a display it does nothing.
class SaleDisplay : public QObject
{
    Q_OBJECT
public:
    SaleDisplay(IVfdDevice *display, Sale *sale, QObject *parent = nullptr);

    void showTotal(qint32 amount);
    // "PARA ÜSTÜ" and the change, then the bye message after byeDelay.
    void showChange(qint32 change);
    void showWelcome();

    void setByeDelay(int ms) { m_byeDelay = ms; }
    void setDelay(int ms) { m_flush.setInterval(ms); }

private:
    void showLines(const QString &line1, const QString &line2);
    void lineAdded(int row);
    void documentChanged();
    void flush();

    IVfdDevice *m_display;
    Sale *m_sale;
    QTimer m_flush;
    QTimer m_bye;
    int m_byeDelay = 3000;
    bool m_afterSale = false; // showing the end of a sale: no welcome in between
    enum class Pending { None, Welcome, Bye, Lines } m_pending = Pending::None;
    QString m_line1;
    QString m_line2;
};
