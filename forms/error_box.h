#pragma once

#include <exception>

class QString;
class QWidget;

// The standard error box: critical, titled with the program's name. A handler shows it and goes
// on, since an exception that leaves a slot would end the event loop.
void ShowErrorBox(QWidget *parent, const QString &message);
void ShowErrorBox(QWidget *parent, const std::exception &error);
