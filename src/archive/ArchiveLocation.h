#pragma once
// Where the radio archive lives. VANTREL_ARCHIVE, else the per-user setting
// "Archive/Location", chooses it:
//   postgresql://user[:password]@host[:port]/database   a shop's shared archive
//   off                                                 no archive
//   PATH                                                another SQLite file
// and nothing (or an empty value) means the embedded default,
// $XDG_DATA_HOME/Vantrel CPS/archive.sqlite.
#include <QString>

namespace vantrel::archive {

// The per-user setting read when VANTREL_ARCHIVE is not set.
inline const QString kLocationSetting = QStringLiteral("Archive/Location");

struct ArchiveLocation {
    enum class Kind { Off, Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString path;   // the SQLite file
    // The PostgreSQL connection.
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString error;  // why the choice cannot be used (a malformed URL); empty when it can

    bool shared() const { return kind == Kind::Postgres; }
    // "/home/u/.local/share/Vantrel CPS/archive.sqlite" or
    // "postgresql://user@host:5432/db": never with the password.
    QString describe() const;
};

// The default SQLite file; empty when no home folder can be found.
QString DefaultArchivePath();

// The archive named by `choice` (VANTREL_ARCHIVE's value or the setting).
ArchiveLocation ParseLocation(const QString& choice);

// VANTREL_ARCHIVE when it is set, else `setting`.
ArchiveLocation ChooseLocation(const QString& setting);

}  // namespace vantrel::archive
