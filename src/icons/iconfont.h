#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QVariant>

// The pictogram font (Font Awesome 5 Free Solid) compiled in as ":/fonts/FontAwesome5Free".
// Widgets set a glyph's code point as their text and use iconFont() as their font.
class IconFont : public QObject
{
    Q_OBJECT
public:
    // Code points of the glyphs the application draws.
    enum Glyph : ushort {
        Bars = 0xf0c9,
        ShoppingBag = 0xf290,
        AddressBook = 0xf2b9,
        FolderOpen = 0xf07c,
        Pause = 0xf04c,
        CashRegister = 0xf788,
        Edit = 0xf044,
        Gift = 0xf06b,
    };

    static IconFont *instance();

    // Registers the font once per process; true when its family is known.
    bool loadFont();
    void setOption(const QString &name, const QVariant &value);
    QVariant option(const QString &name) const;
    QFont iconFont(qreal pointSize) const;
    QString familyName() const { return m_family; }
    // Code point of an icon name ("bars", "pause", ...), 0 when unknown.
    ushort codePoint(const QString &name) const;
    // How many times the font resource has been read (a second loadFont() must not read it).
    static int resourceReads();

private:
    IconFont() = default;
    void fillNames();

    QString m_family;
    QHash<QString, QVariant> m_options;
    QHash<QString, ushort> m_names;
};
