// The first lesson window's main page.
#include "lessons/form1.h"
#include "support.h"

using namespace support;

class TestForm1 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startProgram(); }
    void cleanup() { endProgram(); }
    void placeholder() { QVERIFY(app::form1()->isVisible()); }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
