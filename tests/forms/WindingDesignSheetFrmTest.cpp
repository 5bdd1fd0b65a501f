// The winding window's copy, its one-page PDF design sheet, its commands'
// keys and names, and the last inputs, which the winding window alone keeps
// in the settings file.
#include <set>

#include <QTimer>

#include "WindingDesignTesting.h"

namespace mainfrm_test {
namespace {

using namespace designfiles;

TEST_F(WindingDesignFiles, CopyPutsTheInputsResultsWarningsAndMethodsOnTheClipboard)
{
    Enter(WindingForm, typed[0]);
    TypeInto(QStringLiteral("Frequency_Edit"), QStringLiteral("30"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    QTest::mouseClick(In<QPushButton>(WindingForm, QStringLiteral("CopyDesign_Button")),
                      Qt::LeftButton);
    const QString copied = clipboard->text();
    EXPECT_TRUE(copied.startsWith(
        QStringLiteral("巻線設計\n\n[入力]\nボビンの直径: 20 mm\nボビンの材質: 空気 (自立巻き)\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("\n\n[計算結果]\n") + Result(WindingForm) +
                                QStringLiteral("\n\n[注意]\n") + Warnings(WindingForm) +
                                QStringLiteral("\n\n[手法と出典]\n")))
        << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("(A. H. M. Arnold, J. IEE, 1951;")))
        << copied.toStdString();

    // Ctrl+C copies the design where nothing is selected, and a selection where there is one.
    Activate();
    QLineEdit* former = In<QLineEdit>(WindingForm, QStringLiteral("Former_Edit"));
    former->setFocus();
    former->deselect();
    clipboard->setText(QStringLiteral("before"));
    QTest::keyClick(former, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), copied);
    former->selectAll();
    QTest::keyClick(former, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("20"));
    QPlainTextEdit* result =
        In<QPlainTextEdit>(WindingForm, QStringLiteral("Result_PlainTextEdit"));
    result->setFocus();
    QTextCursor cursor = result->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    result->setTextCursor(cursor);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), Result(WindingForm).left(3));

    // Inputs the calculation refuses are reported, and nothing is copied.
    TypeInto(QStringLiteral("Wire_Edit"), QStringLiteral("awg99"));
    clipboard->setText(QStringLiteral("before"));
    EXPECT_TRUE(MessageOf([&] {
                    EXPECT_FALSE(Commands(WindingForm)->Copy());
                }).startsWith(QStringLiteral("線径: ")));
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
}

TEST_F(WindingDesignFiles, ThePdfDesignSheetIsOnePage)
{
    for (const Typed& design : typed) {
        SCOPED_TRACE(design.name);
        Enter(WindingForm, design);
        const QString pdf = Path(QStringLiteral("%1.pdf").arg(QLatin1String(design.name)));
        EXPECT_EQ(MessageOf([&] { EXPECT_TRUE(Commands(WindingForm)->ExportPdf(pdf)); }),
                  QString());
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_GT(bytes.size(), 1000);
        // Each page is an object "/Type /Page"; their tree is "/Type /Pages" with its "/Count".
        int pages = 0;
        for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0;
             at = bytes.indexOf("/Type /Page", at + 1))
            pages += bytes.mid(at + 11, 1) != "s";
        EXPECT_EQ(pages, 1);
        EXPECT_TRUE(bytes.contains("/Count 1")) << bytes.size();
        EXPECT_TRUE(bytes.contains("/Subtype /Image"));  // the winding's diagram
    }
    const QString nowhere = Path(QStringLiteral("no/folder.pdf"));
    EXPECT_TRUE(MessageOf([&] {
                    EXPECT_FALSE(Commands(WindingForm)->ExportPdf(nowhere));
                }).startsWith(QStringLiteral("PDF %1 に書き込めません。\n").arg(nowhere)));
}

TEST_F(WindingDesignFiles, TheLastInputsComeBackInANewWindow)
{
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));  // nothing written at start
    // Shown and closed unchanged, the window writes nothing either.
    WindingForm->close();
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    WindingForm->show();
    Enter(WindingForm, typed[2]);
    TypeInto(QStringLiteral("Wire_Edit"),
             QStringLiteral("0,8 mm"));  // kept as typed, though refused
    const auto page = Page(WindingForm);
    WindingForm->close();
    EXPECT_TRUE(QFileInfo::exists(SettingsFile()));

    NewProgram next;
    EXPECT_EQ(Page(next.winding), page);
    EXPECT_EQ(Commands(next.winding)->FilePath(), QString());
    EXPECT_EQ(next.winding->windowTitle(), QStringLiteral("巻線設計"));
}

// A window destroyed while it is open keeps its inputs too.
TEST_F(WindingDesignFiles, AWindowDestroyedOpenKeepsItsInputs)
{
    Enter(WindingForm, typed[1]);
    const auto page = Page(WindingForm);
    delete WindingForm;
    WindingForm = nullptr;
    ASSERT_TRUE(QFileInfo::exists(SettingsFile()));
    NewProgram next;
    EXPECT_EQ(Page(next.winding), page);
}

TEST_F(WindingDesignFiles, TheOtherWindowsWriteNoSettings)
{
    Type(QStringLiteral("Diamiter_0_Edit"), QStringLiteral("20"));
    Type(QStringLiteral("Length_0_Edit"), QStringLiteral("20"));
    Type(QStringLiteral("Turns_0_Edit"), QStringLiteral("10"));
    Click(QStringLiteral("Calc_0_Button"));
    for (QWidget* other : {static_cast<QWidget*>(ToolForm), static_cast<QWidget*>(ToolSquareForm),
                           static_cast<QWidget*>(LCTankCircuitForm)}) {
        other->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(other));
        for (QLineEdit* field : other->findChildren<QLineEdit*>())
            if (field->isEnabled() && !field->isReadOnly())
                QTest::keyClicks(field, QStringLiteral("5"));
        for (QPushButton* button : other->findChildren<QPushButton*>())
            MessagesShownBy([&] { QTest::mouseClick(button, Qt::LeftButton); });
        other->close();
    }
    WindingForm->close();
    window->close();
    window.reset();
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    EXPECT_TRUE(QDir(testsettings::Folder()).isEmpty());
}

// The design page's own letters, once each in the program's language (the
// English catalogue's are checked with every window), and its commands'
// shortcuts and names.
TEST_F(WindingDesignFiles, TheCommandsHaveTheirKeysAndNames)
{
    std::multiset<QChar> letters;
    const QWidget* page = In<QWidget>(WindingForm, QStringLiteral("DesignPage"));
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
            caption = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            caption = button->text();
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size()) letters.insert(caption[amp + 1].toUpper());
    }
    for (const QChar letter : letters)
        EXPECT_EQ(letters.count(letter), 1u) << QString(letter).toStdString();
    EXPECT_EQ(letters.count(u'S'), 1u);
    EXPECT_EQ(letters.count(u'Y'), 1u);

    const struct {
        const char* action;
        QKeySequence key;
    } keys[] = {{"OpenDesign_Action", QKeySequence::Open},
                {"SaveDesign_Action", QKeySequence::Save},
                {"SaveDesignAs_Action", QKeySequence::SaveAs},
                {"PrintDesign_Action", QKeySequence::Print}};
    for (const auto& k : keys) {
        auto* action = WindingForm->findChild<QAction*>(QLatin1String(k.action));
        ASSERT_NE(action, nullptr) << k.action;
        EXPECT_EQ(action->shortcut(), k.key) << k.action;
        EXPECT_TRUE(WindingForm->actions().contains(action)) << k.action;
    }
    for (const char* button : {"DesignFile_Button", "CopyDesign_Button"}) {
        EXPECT_FALSE(
            In<QPushButton>(WindingForm, QLatin1String(button))->accessibleName().isEmpty());
        EXPECT_FALSE(
            In<QPushButton>(WindingForm, QLatin1String(button))->accessibleDescription().isEmpty());
    }
    auto* menu = WindingForm->findChild<QMenu*>(QStringLiteral("DesignFile_Menu"));
    EXPECT_EQ(In<QPushButton>(WindingForm, QStringLiteral("DesignFile_Button"))->menu(), menu);

    // Alt+S opens the menu where the focus is in a field, Alt+Y copies.
    Activate();
    QLineEdit* field = In<QLineEdit>(WindingForm, QStringLiteral("Wire_Edit"));
    field->setFocus();
    // The menu runs its own loop: a probe closes it once it is open.
    QWidget* opened = nullptr;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup;
            popup->close();
        }
    });
    probe.start(10);
    QTest::keyClick(field, Qt::Key_S, Qt::AltModifier);
    probe.stop();
    EXPECT_EQ(opened, menu);
    Enter(WindingForm, typed[0]);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The closed menu leaves the activation to the window manager, which is none here.
    Activate();
    QLineEdit* former = In<QLineEdit>(WindingForm, QStringLiteral("Former_Edit"));
    former->setFocus();
    QTest::keyClick(former, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("巻線設計\n\n[入力]\n")));
}

}  // namespace
}  // namespace mainfrm_test
