/*
 * Types coil designs into a live winding window with simulated clicks and keys, then reads the
 * page back as a map, so two states of it compare with one equality. The table of designs feeds
 * Enter, which drives widgets that In finds by object name; Page, Result and Warnings look theirs
 * up the same way. The fixture shows its window before a test body runs, and NewProgram builds a
 * second main window beside it. RunCommandLine needs no window: it turns the calculator's CSV
 * output into text cells by column name.
 */
#pragma once
// The winding window's design-file tests share this: designs typed into the
// design page in each mode, the page as it shows them, the window's design
// commands, spirelo-calc run in the test's process, and a folder for files.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "../support/TemporarySettings.h"
#include "MainFrmTestFixture.h"
#include "SpireloCalc.h"
#include "TextConversion.h"
#include "Utf8.h"
#include "WindingDesignCommands.h"
#include "WindingDesignFile.h"

namespace mainfrm_test {
namespace designfiles {

// One design typed into the page: texts by field, entries by list, the mode.
struct Typed {
    const char* name;
    std::map<QString, QString> texts;
    // The values are entry positions, not captions, so reordering a list on the page changes what
    // a design means.
    std::map<QString, int> lists;
    // Object name of the radio button that Enter clicks.
    const char* mode;
};

// Fields a design leaves out keep what the page already held; an empty text, as for Pitch_Edit in
// the first design, clears the field. The list positions carry meaning: Enamel 4 goes with a typed
// overall diameter, FormerMaterial 4 with a typed permittivity, and LengthUnit 2 is mil, so the
// last design is a 400 mil former with 20 mil wire.
inline const Typed typed[] = {
    {"TurnsForTheWorkedExample",
     {{"Former_Edit", "20"},
      {"Wire_Edit", "0.8"},
      {"WireOuter_Edit", "0.86"},
      {"Inductance_Edit", "10"},
      {"Frequency_Edit", "7"},
      {"Pitch_Edit", ""},
      {"Temperature_Edit", "20"}},
     {{"Enamel_ComboBox", 4}, {"FrequencyUnit_ComboBox", 2}},
     "Inductance_RadioButton"},
    {"TurnsGivenOnAGauge",
     {{"Former_Edit", "12.7"},
      {"Wire_Edit", "awg24"},
      {"Turns_Edit", "17.5"},
      {"Pitch_Edit", "1.1"},
      {"Frequency_Edit", "3500"},
      {"Temperature_Edit", "-40"}},
     {{"Enamel_ComboBox", 2},
      {"Mounting_ComboBox", 1},
      {"FormerMaterial_ComboBox", 1},
      {"FrequencyUnit_ComboBox", 1}},
     "Turns_RadioButton"},
    {"PitchForWholeTurns",
     {{"Former_Edit", "20"},
      {"Wire_Edit", "0.8"},
      {"Turns_Edit", "35"},
      {"Inductance_Edit", "10000"},
      {"Frequency_Edit", ""},
      {"Temperature_Edit", "75.5"},
      {"Permittivity_Edit", "2.3"}},
     {{"FormerMaterial_ComboBox", 4}, {"InductanceUnit_ComboBox", 2}},
     "PitchDesign_RadioButton"},
    {"MilsOfATypedWire",
     {{"Former_Edit", "400"},
      {"Wire_Edit", "20"},
      {"WireOuter_Edit", "22"},
      {"Inductance_Edit", "2"},
      {"Pitch_Edit", "30"},
      {"Frequency_Edit", "30"},
      {"Temperature_Edit", "20"}},
     {{"LengthUnit_ComboBox", 2},
      {"Enamel_ComboBox", 4},
      {"InductanceUnit_ComboBox", 1},
      {"FrequencyUnit_ComboBox", 2}},
     "Inductance_RadioButton"},
};

class WindingDesignFiles : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Must come first, as the next lines already use WindingForm.
        MainWindowTest::SetUp();
        WindingForm->show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test types into a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindingForm));
    }

    // The winding window itself active, as its shortcuts need (a dialog
    // counts as active while its owner is).
    void Activate() const
    {
        WindingForm->activateWindow();
        // Activation is only a request to the window system, so the result has to be waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == WindingForm; }));
    }

    void TypeInto(const QString& field, const QString& text) const
    {
        QLineEdit* edit = In<QLineEdit>(WindingForm, field);
        edit->selectAll();
        // Delete empties the field even when the new text is empty and no key follows.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    template <class Widget>
    static Widget* In(const TWindingForm* form, const QString& name)
    {
        auto* widget = form->findChild<Widget*>(name);
        // ASSERT macros need a void function, so a missing widget is recorded here by name and
        // null is returned.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static WindingDesignCommands* Commands(const TWindingForm* form)
    {
        return form->DesignCommands();
    }

    static void Enter(TWindingForm* form, const Typed& design)
    {
        // The mode and the lists go before the texts because they decide which fields are enabled,
        // and a disabled field ignores keys. Permittivity_Edit, for one, takes text only once
        // FormerMaterial_ComboBox is at 4.
        QTest::mouseClick(In<QRadioButton>(form, QLatin1String(design.mode)), Qt::LeftButton);
        for (const auto& [list, entry] : design.lists)
            In<QComboBox>(form, list)->setCurrentIndex(entry);
        // The map runs in order of field name, not in the order the design lists them.
        for (const auto& [field, text] : design.texts) {
            QLineEdit* edit = In<QLineEdit>(form, field);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        }
    }

    // What the design page shows: every field in use, every list, every choice.
    static std::map<QString, QString> Page(const TWindingForm* form)
    {
        std::map<QString, QString> shown;
        const QWidget* page = In<QWidget>(form, QStringLiteral("DesignPage"));
        // A disabled field is left out, so stale text in it cannot make two equal designs differ:
        // with PitchDesign_RadioButton chosen, Pitch_Edit has no entry.
        for (const QLineEdit* field : page->findChildren<QLineEdit*>())
            if (field->isEnabled()) shown[field->objectName()] = field->text();
        for (const QComboBox* list : page->findChildren<QComboBox*>())
            shown[list->objectName()] = QString::number(list->currentIndex());
        for (const QRadioButton* choice : page->findChildren<QRadioButton*>())
            shown[choice->objectName()] =
                choice->isChecked() ? QStringLiteral("checked") : QString();
        return shown;
    }
    static QString Result(const TWindingForm* form)
    {
        return In<QPlainTextEdit>(form, QStringLiteral("Result_PlainTextEdit"))->toPlainText();
    }
    static QString Warnings(const TWindingForm* form)
    {
        return In<QLabel>(form, QStringLiteral("Warning_Label"))->text();
    }

    QString Path(const QString& name) const { return files.filePath(name); }
    static QString SettingsFile()
    {
        return testsettings::Folder() + QStringLiteral("/Spirelo/Spirelo.conf");
    }

    // The last message a run showed; the text of each other one must be empty.
    template <class Action>
    static QString MessageOf(Action&& action)
    {
        const auto shown = MessagesShownBy(action);
        EXPECT_LE(shown.size(), 1u);
        // An empty result means that no message appeared, or one without text.
        return shown.empty() ? QString() : shown.back().text;
    }

    // A window of its own, as after a new start of the program.
    struct NewProgram {
        std::unique_ptr<TMainForm> main = std::make_unique<TMainForm>();
        // Declared after main because its initialiser reads main; a plain pointer that this struct
        // does not delete.
        TWindingForm* winding = main->WindingForm();
    };

    // GoogleTest builds a new fixture for each test, so each gets its own folder, removed with the
    // fixture.
    QTemporaryDir files;
};

// spirelo-calc, run in this process; its output by column.
struct CommandLineRun {
    int status;
    std::map<std::string, std::string> columns;
    std::string err;
};

inline CommandLineRun RunCommandLine(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    // Braced initialisers are evaluated left to right, so err.str() is read after the run has
    // written to err.
    CommandLineRun run{RunSpireloCalc(arguments, out, err), {}, err.str()};
    std::istringstream table(out.str());
    std::string header, row;
    std::getline(table, header);
    // Only the first data row is kept; a run that prints no table leaves columns empty.
    std::getline(table, row);
    std::istringstream names(header), values(row);
    for (std::string name, value; std::getline(names, name, ',');) {
        // Names and cells advance together: header "a,b,c" over row "1,2," gives a=1, b=2 and an
        // empty c. The split is at every comma, so cells must not contain one.
        std::getline(values, value, ',');
        run.columns[name] = value;
    }
    return run;
}

// Makes UTF-16 number text comparable with the std::string cells of a run.
inline std::string Narrow(const std::u16string& number) { return ToUtf8(number); }

}  // namespace designfiles
}  // namespace mainfrm_test
