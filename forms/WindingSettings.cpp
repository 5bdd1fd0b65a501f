#include "WindingSettings.h"

#include <QSettings>

#include "WindingDesign.h"

namespace windingsettings {

namespace {

// The program's own names, whatever the application object was given.
QSettings Settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Spirelo"),
                     QStringLiteral("Spirelo"));
}

const QString group = QStringLiteral("WindingDesign");
const QString modeKey = QStringLiteral("mode");
const QString recentKey = QStringLiteral("recent");

QString KeyOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

constexpr std::pair<sheet::Field, UnitKind> unitLists[] = {
    {sheet::Field::inductanceUnit, UnitKind::Inductance},
    {sheet::Field::frequencyUnit, UnitKind::Frequency},
    {sheet::Field::lengthUnit, UnitKind::Length},
};

}  // namespace

std::optional<LastInputs> ReadLastInputs()
{
    QSettings settings = Settings();
    settings.beginGroup(group);
    const auto mode = sheet::ModeOf(settings.value(modeKey).toString().toStdString());
    if (!mode) return std::nullopt;
    LastInputs last{{}, *mode};
    for (const sheet::Field name : sheet::windingFields) {
        const QVariant text = settings.value(KeyOf(name));
        if (text.isValid()) last.fields.Set(name, text.toString().toStdU16String());
    }
    for (const auto& [name, kind] : unitLists)
        last.fields.SetUnit(
            name, sheet::UnitIndexOf(kind, settings.value(KeyOf(name)).toString().toStdString())
                      .value_or(-1));
    return last;
}

void WriteLastInputs(const sheet::Fields& fields, sheet::WindingMode mode)
{
    QSettings settings = Settings();
    settings.beginGroup(group);
    settings.setValue(modeKey, QString::fromLatin1(sheet::ModeName(mode).data()));
    for (const sheet::Field name : sheet::windingFields) {
        if (fields.Has(name))
            settings.setValue(KeyOf(name), QString::fromStdU16String(fields.Text(name)));
        else
            settings.remove(KeyOf(name));
    }
    for (const auto& [name, kind] : unitLists)
        settings.setValue(KeyOf(name),
                          QString::fromLatin1(sheet::UnitName(kind, fields.Unit(name)).data()));
}

QStringList ReadRecentDesigns()
{
    QSettings settings = Settings();
    QStringList paths = settings.value(group + QStringLiteral("/") + recentKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, recentDesignCount);
}

void WriteRecentDesigns(const QStringList& paths)
{
    Settings().setValue(group + QStringLiteral("/") + recentKey, paths.mid(0, recentDesignCount));
}

}  // namespace windingsettings
