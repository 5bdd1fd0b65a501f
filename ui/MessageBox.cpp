#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void ShowErrorMessage(const QString& text)
{
    QWidget* const parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
