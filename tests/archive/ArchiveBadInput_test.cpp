// Archives that cannot be used: each gives a clear message, never a crash,
// and recording into one never fails the transfer it records. A shared
// archive that is down takes its entries later, exactly once.
#include <sys/stat.h>

#include <QFile>
#include <QSqlQuery>

#include "ArchiveFixture.h"
#include "ArchivePrograms.h"
#include "archive/PendingCopies.h"
#include "archive/RecordTransfer.h"

namespace vantrel::archive::test {

namespace {

class BadArchive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        qputenv("XDG_DATA_HOME", home().toLocal8Bit());
    }
    QString home() const { return folder_.path() + "/home"; }

    // Records one read into `choice`; the warnings it gave.
    QStringList record(const QString& choice, int expectStored) {
        QStringList warnings;
        const int stored = RecordTransfers(ParseLocation(choice), {Transfer(Operation::Read, "Com1", Image("A1"))},
                                           [&](const QString& w) { warnings << w; });
        EXPECT_EQ(stored, expectStored) << warnings.join('\n').toStdString();
        return warnings;
    }

    QTemporaryDir folder_;
};

int closedPort() { return FreePort(); }

}  // namespace

TEST_F(BadArchive, TheDefaultArchiveIsPrivateAndWriteAhead) {
    record(QString(), 1);
    const QString path = home() + "/Vantrel CPS/archive.sqlite";
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((home() + "/Vantrel CPS").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    QString error;
    auto store = ArchiveStore::Open(ParseLocation(QString()), error);
    ASSERT_TRUE(store) << error.toStdString();
    QSqlQuery q(store->database());
    ASSERT_TRUE(q.exec("PRAGMA journal_mode") && q.next());
    EXPECT_EQ(q.value(0).toString(), "wal");
}

TEST_F(BadArchive, UnusableSqliteLocationsAreNamedAndTheTransferStillCounts) {
    const QString corrupt = folder_.path() + "/corrupt.sqlite";
    QFile f(corrupt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, '\x5a'));
    f.close();
    struct Case {
        QString choice;
        const char* message;
    };
    const Case cases[] = {
        {corrupt, "not a database"},
        {folder_.path() + "/no/such/folder/a.sqlite", "does not exist"},
        {QStringLiteral("/proc/archive.sqlite"), "cannot create"},
        {folder_.path(), "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        const QStringList warnings = record(c.choice, 0);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(c.message)) << warnings[0].toStdString();
        EXPECT_TRUE(warnings[0].startsWith("the read on Com1 was not archived")) << warnings[0].toStdString();
        const ProgramResult list = Ctl({"archive", "list"}, ArchiveEnvironment(c.choice, home()));
        EXPECT_EQ(list.exitCode, 1);
        EXPECT_TRUE(list.err.contains(c.message)) << list.err.toStdString();
    }
}

TEST_F(BadArchive, MalformedOrUnreachablePostgresUrlsNeverShowThePassword) {
    PostgresServer& server = SharedServer();
    ASSERT_TRUE(server.started()) << server.failure().toStdString();
    const QString wrongDatabase =
        QStringLiteral("postgresql://postgres:s3cret@127.0.0.1:%1/no_such_database").arg(server.port());
    const QString unreachable = QStringLiteral("postgresql://postgres:s3cret@127.0.0.1:%1/archive").arg(closedPort());
    struct Case {
        QString choice;
        const char* message;
        int stored;  // kept in the local archive instead
    };
    const Case cases[] = {
        {QStringLiteral("postgresql://postgres:s3cret@/archive"), "is not a PostgreSQL URL", 1},
        {QStringLiteral("postgresql://postgres:s3cret@127.0.0.1:5432"), "is not a PostgreSQL URL", 1},
        {wrongDatabase, "no_such_database", 1},
        {unreachable, "kept in", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        const QStringList warnings = record(c.choice, c.stored);
        ASSERT_FALSE(warnings.isEmpty());
        EXPECT_TRUE(warnings.join('\n').contains(c.message)) << warnings.join('\n').toStdString();
        EXPECT_FALSE(warnings.join('\n').contains("s3cret"));
        const ProgramResult list = Ctl({"archive", "list"}, ArchiveEnvironment(c.choice, home()));
        EXPECT_EQ(list.exitCode, 1);
        EXPECT_FALSE(list.err.isEmpty());
        EXPECT_FALSE(list.err.contains("s3cret")) << list.err.toStdString();
    }
}

TEST_F(BadArchive, EntriesOfASharedArchiveThatWasDownArriveLaterExactlyOnce) {
    PostgresServer& server = SharedServer();
    ASSERT_TRUE(server.started()) << server.failure().toStdString();
    const QString url = server.newDatabase(QStringLiteral("down_%1").arg(::getpid()));
    ASSERT_FALSE(url.isEmpty()) << server.failure().toStdString();
    const ArchiveLocation shared = ParseLocation(url);
    record(url, 1);

    ASSERT_TRUE(server.stop());
    QStringList warnings = record(url, 1);
    warnings += record(url, 1);
    ASSERT_TRUE(server.start()) << server.failure().toStdString();
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains("the shared archive cannot be reached")) << warnings[0].toStdString();

    // The next recording that reaches it brings the two along; later ones
    // bring nothing more, and neither does a second copy.
    record(url, 1);
    record(url, 1);
    QString error;
    auto store = ArchiveStore::Open(shared, error);
    ASSERT_TRUE(store) << error.toStdString();
    EXPECT_EQ(CopyPendingFromLocal(*store, error), 0);
    const auto entries = store->list(QString(), QDateTime());
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->size(), 5u);
    QSet<QString> uuids;
    for (const ArchiveEntry& e : *entries) uuids.insert(e.uuid);
    EXPECT_EQ(uuids.size(), 5);
    // The two came after a newer entry; its radio still shows that one as its last.
    ExpectRadiosMatchEntries(*store);
}

}  // namespace vantrel::archive::test
