/*
 * Builds a Qt Test program whose test object defines no test functions.
 */
#include <QTest>

class Placeholder : public QObject {
  Q_OBJECT
};

QTEST_MAIN(Placeholder)
#include "options_setup_test.moc"
