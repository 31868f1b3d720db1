#include "error_box.h"

#include "translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

void ShowErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message);
}

void ShowErrorBox(QWidget *parent, const std::exception &error)
{
    ShowErrorBox(parent, ErrorText(error));
}
