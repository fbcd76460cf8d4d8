#include "serveroptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

bool positiveInt(const QString &text, int *out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        return false;
    *out = value;
    return true;
}

QString normalisedBasePath(QString path)
{
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

std::optional<ServerOptions> ServerOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Penwick sync, account and update server"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Listen address (default 127.0.0.1)."), QStringLiteral("ip"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Listen port (default 8765; 0 picks a free one)."), QStringLiteral("port"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Directory for the SQLite database and the signing secret."), QStringLiteral("dir"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("PostgreSQL connection URL (postgresql://user:password@host:port/dbname); default SQLite in the data directory."), QStringLiteral("url"));
    const QCommandLineOption realm(QStringLiteral("realm"), QStringLiteral("Realm slug (default velmora)."), QStringLiteral("slug"));
    const QCommandLineOption clientId(QStringLiteral("client-id"), QStringLiteral("OAuth client id accepted by the sign-in page."), QStringLiteral("id"));
    const QCommandLineOption accountPath(QStringLiteral("account-path"), QStringLiteral("Base path of the account service (default /account/v1)."), QStringLiteral("path"));
    const QCommandLineOption syncPath(QStringLiteral("sync-path"), QStringLiteral("Base path of the sync service (default /penwick/v1)."), QStringLiteral("path"));
    const QCommandLineOption accessLife(QStringLiteral("access-token-seconds"), QStringLiteral("Access token lifetime (default 900)."), QStringLiteral("seconds"));
    const QCommandLineOption refreshLife(QStringLiteral("refresh-token-days"), QStringLiteral("Refresh token lifetime (default 30)."), QStringLiteral("days"));
    const QCommandLineOption secret(QStringLiteral("secret"), QStringLiteral("Token signing secret (default: generated and kept in the data directory)."), QStringLiteral("text"));
    const QCommandLineOption updates(QStringLiteral("updates-dir"), QStringLiteral("Directory of update files (latest.json, release notes) to serve."), QStringLiteral("dir"));
    const QCommandLineOption cert(QStringLiteral("tls-cert"), QStringLiteral("PEM certificate: serve HTTPS."), QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key for --tls-cert."), QStringLiteral("file"));
    const QCommandLineOption insecure(QStringLiteral("allow-insecure-http"), QStringLiteral("Allow plain HTTP on a non-loopback address (behind a TLS proxy)."));
    const QCommandLineOption maxBody(QStringLiteral("max-body-bytes"), QStringLiteral("Largest accepted request body (default 8388608)."), QStringLiteral("bytes"));
    const QCommandLineOption hooks(QStringLiteral("test-hooks"), QStringLiteral("Enable the failure-injection endpoint for client tests."));
    const QCommandLineOption fastHash(QStringLiteral("fast-password-hashing"), QStringLiteral("Hash passwords at the minimum cost (tests only)."));
    parser.addOptions({help, address, port, dataDir, database, realm, clientId, accountPath, syncPath, accessLife,
                       refreshLife, secret, updates, cert, key, insecure, maxBody, hooks, fastHash});

    if (!parser.parse(QStringList{QStringLiteral("penwick-server")} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(help)) {
        *error = parser.helpText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }

    ServerOptions o;
    if (parser.isSet(address) && !o.address.setAddress(parser.value(address))) {
        *error = QStringLiteral("Not an IP address: %1").arg(parser.value(address));
        return std::nullopt;
    }
    if (parser.isSet(port)) {
        bool ok = false;
        const uint value = parser.value(port).toUInt(&ok);
        if (!ok || value > 65535) {
            *error = QStringLiteral("Not a port number: %1").arg(parser.value(port));
            return std::nullopt;
        }
        o.port = quint16(value);
    }
    o.dataDir = parser.value(dataDir);
    o.database = parser.value(database);
    if (!o.database.isEmpty() && !o.database.startsWith(QLatin1String("postgres://"))
        && !o.database.startsWith(QLatin1String("postgresql://"))) {
        *error = QStringLiteral("--database takes a postgresql:// URL");
        return std::nullopt;
    }
    if (o.database.isEmpty() && o.dataDir.isEmpty()) {
        *error = QStringLiteral("Give --data-dir (SQLite) or --database (PostgreSQL).");
        return std::nullopt;
    }
    if (parser.isSet(realm))
        o.realm = parser.value(realm);
    if (parser.isSet(clientId))
        o.clientId = parser.value(clientId);
    if (o.realm.isEmpty() || o.realm.contains(u'/') || o.clientId.isEmpty()) {
        *error = QStringLiteral("Realm and client id must be non-empty, without '/'.");
        return std::nullopt;
    }
    if (parser.isSet(accountPath))
        o.accountBasePath = parser.value(accountPath);
    if (parser.isSet(syncPath))
        o.syncBasePath = parser.value(syncPath);
    o.accountBasePath = normalisedBasePath(o.accountBasePath);
    o.syncBasePath = normalisedBasePath(o.syncBasePath);
    if ((parser.isSet(accessLife) && !positiveInt(parser.value(accessLife), &o.accessTokenSeconds))
        || (parser.isSet(refreshLife) && !positiveInt(parser.value(refreshLife), &o.refreshTokenDays))) {
        *error = QStringLiteral("Token lifetimes must be positive whole numbers.");
        return std::nullopt;
    }
    o.secret = parser.value(secret).toUtf8();
    if (parser.isSet(secret) && o.secret.size() < 16) {
        *error = QStringLiteral("The signing secret must have at least 16 characters.");
        return std::nullopt;
    }
    o.updatesDir = parser.value(updates);
    o.certificateFile = parser.value(cert);
    o.keyFile = parser.value(key);
    if (o.certificateFile.isEmpty() != o.keyFile.isEmpty()) {
        *error = QStringLiteral("--tls-cert and --tls-key go together.");
        return std::nullopt;
    }
    o.allowInsecureHttp = parser.isSet(insecure);
    if (o.certificateFile.isEmpty() && !o.address.isLoopback() && !o.allowInsecureHttp) {
        *error = QStringLiteral("Plain HTTP is only served on loopback; give --tls-cert/--tls-key or --allow-insecure-http.");
        return std::nullopt;
    }
    if (parser.isSet(maxBody)) {
        bool ok = false;
        o.maxBodyBytes = parser.value(maxBody).toLongLong(&ok);
        if (!ok || o.maxBodyBytes < 1024) {
            *error = QStringLiteral("--max-body-bytes must be at least 1024.");
            return std::nullopt;
        }
    }
    o.testHooks = parser.isSet(hooks);
    o.fastPasswordHashing = parser.isSet(fastHash);
    return o;
}
