/*
 * Builds the application style sheet. It reads the theme's resource sheets, collects their
 * variables into ThemeVariables, then replaces each «…» placeholder with a font size derived from
 * fontBase or with a variable's value. Variable expansion recurses through a set of the names
 * being expanded, so a cycle yields empty text instead of recursing without end. fontBase is read
 * from settings on every call and replaces out-of-range values with the default.
 */
#include "main/theme.h"

#include "logging/log.h"
#include "main/appsettings.h"
#include "main/themevariables.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

double fontBase()
{
    const double value = AppSettings::instance()->realValue(QStringLiteral("fontBase"), DefaultFontBase);
    if (value >= MinFontBase && value <= MaxFontBase)
        return value;
    // Read on every call: say it once per value, not for every widget.
    static QString reported;
    const QString text = QString::number(value);
    // Comparing the printed value means a changed bad setting warns again, while repeated calls
    // with the same value stay quiet.
    if (text != reported) {
        reported = text;
        VX_WARN << "fontBase" << value << "is outside" << MinFontBase << "to" << MaxFontBase << "- using"
                << DefaultFontBase;
    }
    return DefaultFontBase;
}

double fontSizeForClass(const QString &name)
{
    struct ClassSize { const char *name; double offset; double factor; };
    // The size is base * factor + offset; with a base of 10, fsSmallest is 7.85 and fsHero is 30.
    static const ClassSize classes[] = {
        {"fsSmallest", -2.15, 1}, {"fsSmaller", -1.75, 1}, {"fsSmall", -1, 1},
        {"fsButton", 1, 1},       {"fsBig", 2, 1},         {"fsBigger", 4, 1},
        {"fsBiggest", 6, 1},      {"fsHero", 0, 3},
    };
    const double base = fontBase();
    for (const ClassSize &c : classes) {
        if (name == QLatin1String(c.name))
            return base * c.factor + c.offset;
    }
    // Any other name, including other fs-prefixed ones, gets the base size.
    return base;
}

static QString expandPlaceholders(QString text, QSet<QString> &expanding);

// A variable's value with its own placeholders expanded; a variable that refers back to itself
// (directly or through others) contributes nothing, so expansion always ends.
static QString variableValue(const QString &name, QSet<QString> &expanding)
{
    if (!ThemeVariables::contains(name) || expanding.contains(name))
        return QString();
    expanding.insert(name);
    const QString value = expandPlaceholders(ThemeVariables::value(name), expanding);
    expanding.remove(name);
    return value;
}

static QString placeholderValue(const QString &name, QSet<QString> &expanding)
{
    // Every name starting with "fs" is a font size; for example, «fsBig» with a base of 10 becomes
    // "12pt".
    if (name.startsWith(QLatin1String("fs")))
        return QString::number(fontSizeForClass(name), 'g', 6) + QStringLiteral("pt");
    if (name.startsWith(QLatin1Char('@')))
        return variableValue(name.mid(1), expanding);
    // Unknown placeholders are replaced by nothing.
    return QString();
}

static QString expandPlaceholders(QString text, QSet<QString> &expanding)
{
    // Inverted greediness makes each match the shortest «…» span, and each pass replaces the
    // leftmost one and then scans again from the start.
    static const QRegularExpression placeholder(QStringLiteral("«(.*)»"),
                                                QRegularExpression::InvertedGreedinessOption);
    for (;;) {
        const QRegularExpressionMatch m = placeholder.match(text);
        if (!m.hasMatch())
            return text;
        text.replace(m.capturedStart(), m.capturedLength(), placeholderValue(m.captured(1), expanding));
    }
}

QString expandStyleSheet(const QString &sheet)
{
    static const QRegularExpression variable(QStringLiteral("/*@(.*):(.*);\\*/"),
                                             QRegularExpression::InvertedGreedinessOption);
    // All variables are stored before any expansion, so a placeholder may refer to a variable
    // defined later in the sheet; when a name repeats, the last definition wins.
    QRegularExpressionMatchIterator it = variable.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        ThemeVariables::insert(m.captured(1), m.captured(2));
    }
    QSet<QString> expanding;
    return expandPlaceholders(sheet, expanding);
}

static bool readSheet(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray bytes = file.readAll();
    // The text is cut at the first NUL byte, and everything after it is dropped.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    *text = QString::fromUtf8(bytes);
    return true;
}

bool applyTheme(QApplication &app, const QString &theme)
{
    QString sheet;
    if (!readSheet(QStringLiteral(":/main/") + theme + QStringLiteral(".qss"), &sheet))
        return false;
    const QString desktopPath = QStringLiteral(":/main/") + theme + QStringLiteral("_desktop.qss");
    QString desktop;
    // The desktop sheet is optional. It is appended after the main sheet, so its rules come later
    // in the combined text.
    if (readSheet(desktopPath, &desktop)) {
        VX_DEBUG << "Loading file " << desktopPath;
        sheet += QLatin1Char('\n') + desktop;
    }
    app.setStyleSheet(expandStyleSheet(sheet));
    return true;
}

bool applyTheme(QApplication &app)
{
    return applyTheme(app, AppSettings::instance()->textValue(QStringLiteral("theme"), QStringLiteral("dark")));
}
