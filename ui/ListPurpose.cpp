#include "ListPurpose.h"

#include <QComboBox>
#include <QString>

void DescribeList(QComboBox* list, const QString& purpose)
{
    list->setAccessibleName(purpose);
    list->setAccessibleDescription(purpose);
}
