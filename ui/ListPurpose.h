#pragma once
// What a drop-down list is for ("インダクタンスの単位"), told to assistive
// technology beside what Qt's own interface for the list tells: the selected
// entry as its value, the entries as the children of its list, and the
// action that opens it.

class QComboBox;
class QString;

// The purpose becomes the list's accessible description. It is the list's
// accessible name too, which Qt reads on the platforms that name a list by
// its accessible name; on Unix Qt names a list by its selected entry.
void DescribeList(QComboBox* list, const QString& purpose);
