/*
 * Loads the pictogram font from the compiled-in resources and maps icon names to glyph code
 * points. The registered font id and the read counter live at file scope, so a second loadFont()
 * reuses the registration and does not read the resource again. Options are a plain name-to-value
 * store.
 */
#include "icons/iconfont.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>

namespace {
int registeredFontId = -1;
int reads = 0;
}

static void initResources()
{
    // Q_INIT_RESOURCE must be run for resources linked from a library before their ":/" paths
    // open.
    Q_INIT_RESOURCE(fonts);
}

IconFont *IconFont::instance()
{
    // Allocated once on first use and never deleted.
    static IconFont *font = new IconFont; // lives until exit
    return font;
}

bool IconFont::loadFont()
{
    // A negative id means nothing is registered yet, or the last attempt failed.
    if (registeredFontId < 0) {
        initResources();
        QFile file(QStringLiteral(":/fonts/FontAwesome5Free"));
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "Font awesome font could not be loaded!";
            return false;
        }
        ++reads;
        const QByteArray bytes = file.readAll();
        file.close();
        // A failed registration gives -1, which then yields no family below.
        registeredFontId = QFontDatabase::addApplicationFontFromData(bytes);
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(registeredFontId);
    if (families.isEmpty()) {
        qDebug() << "Font awesome font is empty?!";
        // Clearing the id lets the next call read and register the font again.
        registeredFontId = -1;
        return false;
    }
    m_family = families.first();
    // The name table is filled only once, on the first successful load.
    fillNames();
    return true;
}

void IconFont::fillNames()
{
    if (!m_names.isEmpty())
        return;
    m_names = {
        {QStringLiteral("bars"), Bars},
        {QStringLiteral("shopping-bag"), ShoppingBag},
        {QStringLiteral("address-book"), AddressBook},
        {QStringLiteral("folder-open"), FolderOpen},
        {QStringLiteral("pause"), Pause},
        {QStringLiteral("cash-register"), CashRegister},
        {QStringLiteral("edit"), Edit},
        {QStringLiteral("gift"), Gift},
    };
}

void IconFont::setOption(const QString &name, const QVariant &value) { m_options.insert(name, value); }

QVariant IconFont::option(const QString &name) const { return m_options.value(name); }

QFont IconFont::iconFont(qreal pointSize) const
{
    QFont font(m_family);
    font.setPointSizeF(pointSize);
    return font;
}

// An unknown name gives 0.
ushort IconFont::codePoint(const QString &name) const { return m_names.value(name, 0); }

int IconFont::resourceReads() { return reads; }
