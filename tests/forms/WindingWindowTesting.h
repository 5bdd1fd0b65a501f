#pragma once
// What the winding window's tests share: its controls by name, and typing
// into a field as a user does.

#include <QLineEdit>
#include <QString>

#include "MainFrmTestFixture.h"

namespace mainfrm_test {

class WindingWindowTest : public MainWindowTest {
protected:
    template <class Widget>
    Widget* In(const char* name) const
    {
        auto* widget = WindingForm->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Replaces the field's text, key by key.
    void TypeIn(const char* name, const QString& text) const
    {
        QLineEdit* edit = In<QLineEdit>(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

}  // namespace mainfrm_test
