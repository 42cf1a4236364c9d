/*
 * Keeps one world in an SQLite file and hands its blocks, players, privileges, package storage and
 * values back to callers. Opening takes the folder's lock, creates or checks the file, switches it
 * to a write-ahead log and only then prepares the statements. Loads run on a query-only connection
 * under read_mutex_, while a save runs as one transaction on a second connection under
 * write_mutex_, so the two can overlap. The error text, the failed-save flag and the set of
 * unreadable blocks are shared by both sides under state_mutex_, which is taken last and held
 * briefly. A commit that leaves the log long enough asks the checkpointer to fold it back.
 */
#include "engine/storage/world_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "engine/storage/wal_checkpointer.h"
#include "engine/storage/world_lock.h"

namespace wh::engine {
namespace {

constexpr const char* lock_file_name = "world.lock";
// The log is folded back into the file once it holds this many pages (4 MiB at 4 KiB a page).
constexpr int checkpoint_after_pages = 1000;
// How long a statement waits for the checkpointer's brief locks before giving up.
constexpr int busy_timeout_ms = 2000;
// The length is given because the text ends in a zero byte that belongs to the header: 15
// characters plus that byte make 16. Built from the literal alone, the view would stop at the
// zero.
constexpr std::string_view sqlite_header = {"SQLite format 3\0", 16};

// Run only when a new file is made, so a change here does not reach worlds that already exist. The
// names must match `tables` below, which check_world looks for in every file it opens.
const char* const schema[] = {
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE blocks (pos INTEGER PRIMARY KEY, data BLOB NOT NULL)",
    "CREATE TABLE players (name TEXT PRIMARY KEY, data BLOB NOT NULL) WITHOUT ROWID",
    "CREATE TABLE auth (name TEXT PRIMARY KEY, privileges TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE package_storage (package TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (package, key)) WITHOUT ROWID",
    "CREATE TABLE world_values (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
};
const char* const tables[] = {"meta", "blocks", "players", "auth", "package_storage", "world_values"};

// Block coordinates as one key: 16 bits an axis, which covers the world many times over.
constexpr int block_coord_min = -32768, block_coord_max = 32767;
// Each axis is shifted to 0..65535 and given its own 16 bits, z highest and x lowest, so different
// blocks cannot share a key and no key is negative. Block (0,0,0) has 32768 in all three fields,
// which makes 140739635871744, and (1,0,0) is the next key. Stored worlds depend on this layout.
std::optional<std::int64_t> block_key(node_pos b) {
    for (int c : {b.x, b.y, b.z})
        if (c < block_coord_min || c > block_coord_max) return std::nullopt;
    // Widened to 64 bits here, because z is shifted by 32 below and would not fit in an int.
    auto field = [](int c) { return std::int64_t(c - block_coord_min); };
    return (field(b.z) << 32) | (field(b.y) << 16) | field(b.x);
}

// The set sorts the names and drops duplicates, so {"fly", "", "build", "fly"} is stored as
// "build,fly". A name holding a comma is left out, since split_privileges would read it back as
// two.
std::string join_privileges(const std::vector<std::string>& privileges) {
    std::set<std::string> unique(privileges.begin(), privileges.end());
    std::string text;
    for (const auto& p : unique) {
        if (p.empty() || p.find(',') != std::string::npos) continue;
        if (!text.empty()) text += ',';
        text += p;
    }
    return text;
}

// Empty pieces are skipped, so "build,,fly" gives two names and an empty text gives none.
std::vector<std::string> split_privileges(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        auto comma = text.find(',');
        // With no comma left, the position is npos and substr takes the whole remainder, so the
        // last name is added before the loop ends.
        if (comma != 0) out.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

// A path with a trailing slash has an empty filename: for "worlds/home/" the name comes from the
// parent path "worlds/home", giving "home".
std::string world_name_of(const std::filesystem::path& dir) {
    auto name = dir.filename();
    if (name.empty()) name = dir.parent_path().filename();
    return name.string();
}

// Whether the file starts as every SQLite database does. Anything else is not a world.
bool has_sqlite_header(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    // A file that is too short or cannot be opened yields fewer than 16 bytes and fails here,
    // before the buffer is compared.
    return in.gcount() == sizeof head && std::string_view(head, sizeof head) == sqlite_header;
}

// Makes a new world under a temporary name and renames it into place, so that a crash while
// creating never leaves a half-made file that would later read as a damaged world.
void create_world_file(const std::filesystem::path& file) {
    auto temp = file;
    temp += ".new";
    // A crash may have left an earlier temporary file. Its tables would make the CREATE TABLE
    // statements fail.
    std::filesystem::remove(temp);
    {
        SQLite::Database db(temp, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Tables and version are committed together. The inner scope then closes the connection,
        // so SQLite has finished with the file before it is renamed.
        SQLite::Transaction tx(db);
        for (const char* statement : schema) db.exec(statement);
        SQLite::Statement version(db, "INSERT INTO meta (key, value) VALUES ('format_version', ?)");
        version.bind(1, std::to_string(world_db::format_version));
        version.exec();
        tx.commit();
    }
    std::filesystem::rename(temp, file);
}

// Gives 0, meaning no delay, for a missing, non-numeric, negative or overflowing value, and caps
// the rest at a second: "250" gives 250 and "5000" gives 1000.
int slow_writes_from_environment() {
    const char* text = std::getenv("WH_SLOW_WRITES_MS");
    if (!text) return 0;
    int ms = 0;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), ms);
    return error == std::errc{} && ms > 0 ? std::min(ms, 1000) : 0;
}

}  // namespace

// Everything that lives as long as the world is open. It stays at one heap address, which matters
// because SQLite keeps a pointer to wal_pages.
struct world_db::connection {
    connection(std::unique_ptr<world_lock> l, const std::filesystem::path& file)
        : lock(std::move(l)), db(file, SQLite::OPEN_READWRITE, busy_timeout_ms) {}

    // The reading connection opens once the file is a world in a write-ahead log.
    void prepare(const std::filesystem::path& file) {
        // Opened read-write, then made to refuse changes by query_only, so a statement prepared on
        // the wrong connection fails instead of writing outside a save.
        reader.emplace(file, SQLite::OPEN_READWRITE, busy_timeout_ms);
        reader->exec("PRAGMA query_only = 1");
        // Preparing compiles against the tables, so check_world must have passed first. Selects
        // belong to the reader and changes to db; a select on db would share the connection a save
        // is using.
        get_block = std::make_unique<SQLite::Statement>(*reader, "SELECT data FROM blocks WHERE pos = ?");
        find_block = std::make_unique<SQLite::Statement>(*reader, "SELECT 1 FROM blocks WHERE pos = ?");
        put_block = std::make_unique<SQLite::Statement>(db, "INSERT OR REPLACE INTO blocks (pos, data) VALUES (?, ?)");
        get_player = std::make_unique<SQLite::Statement>(*reader, "SELECT data FROM players WHERE name = ?");
        put_player =
            std::make_unique<SQLite::Statement>(db, "INSERT OR REPLACE INTO players (name, data) VALUES (?, ?)");
        get_auth = std::make_unique<SQLite::Statement>(*reader, "SELECT privileges FROM auth WHERE name = ?");
        put_auth =
            std::make_unique<SQLite::Statement>(db, "INSERT OR REPLACE INTO auth (name, privileges) VALUES (?, ?)");
        put_package_value = std::make_unique<SQLite::Statement>(
            db, "INSERT OR REPLACE INTO package_storage (package, key, value) VALUES (?, ?, ?)");
        drop_package_value =
            std::make_unique<SQLite::Statement>(db, "DELETE FROM package_storage WHERE package = ? AND key = ?");
        get_value = std::make_unique<SQLite::Statement>(*reader, "SELECT value FROM world_values WHERE key = ?");
        put_value =
            std::make_unique<SQLite::Statement>(db, "INSERT OR REPLACE INTO world_values (key, value) VALUES (?, ?)");
    }

    // Reads one text or blob column of a one-row query; the statement is left reset.
    std::optional<std::string> read_one(SQLite::Statement& st) {
        std::optional<std::string> out;
        if (st.executeStep()) out = st.getColumn(0).getString();
        // Ends the read. A select left unfinished would keep its old view of the file, and the
        // checkpointer could not restart the log past it. If executeStep throws, this is not
        // reached, so callers reset the statement in their catch blocks.
        st.reset();
        return out;
    }

    // Members are destroyed in reverse order: checkpointer and statements first, then the two
    // connections, and the lock last. Keep the lock declared first, so that nobody else can open
    // the world while a connection is still closing.
    std::unique_ptr<world_lock> lock;
    SQLite::Database db;                     // writes, and the checks at opening
    std::optional<SQLite::Database> reader;  // the game thread's reads, never held up by a save
    std::unique_ptr<SQLite::Statement> get_block, find_block, put_block, get_player, put_player, get_auth, put_auth,
        put_package_value, drop_package_value, get_value, put_value;
    std::unique_ptr<wal_checkpointer> checkpointer;
    // Keys whose read failed since opening; save leaves their rows alone. Guarded by state_mutex_.
    std::set<std::int64_t> unreadable_blocks;
    // Length of the log after the latest commit, set by note_wal_size. It is touched only while
    // saving, under write_mutex_.
    int wal_pages = 0;
    // Tests play a slow disk: WH_SLOW_WRITES_MS holds every write of a save back that long.
    std::chrono::milliseconds write_delay{slow_writes_from_environment()};
};

namespace {

// SQLite calls this after a commit on the writing connection, with the number of pages now in the
// log. Any result but SQLITE_OK would make the commit report an error although the data is already
// committed.
int note_wal_size(void* pages, sqlite3*, const char*, int n) {
    *static_cast<int*>(pages) = n;
    return SQLITE_OK;
}

// Checks an existing file before anything may write to it. Empty when it is a world this
// game can open, else the reason.
std::string check_world(SQLite::Database& db) {
    // The tables come first, because preparing the query on meta below would throw if that table
    // were absent.
    for (const char* table : tables)
        if (!db.tableExists(table)) return std::string("it has no table '") + table + "', so it is not a world";
    SQLite::Statement version(db, "SELECT value FROM meta WHERE key = 'format_version'");
    if (!version.executeStep()) return "it has no format version";
    std::string text = version.getColumn(0).getString();
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number of at least 1: "1" passes, while "1x", "0" and an empty text
    // do not.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1) return "its format version is unreadable";
    if (n > world_db::format_version)
        return "it was saved in format version " + std::to_string(n) + ", newer than this game reads (" +
               std::to_string(world_db::format_version) + ")";
    version.reset();
    // Reads every page once; a world opens rarely, and a damaged one is better refused here
    // than found half-way through a game.
    SQLite::Statement check(db, "PRAGMA quick_check");
    // A sound file gives the single row "ok". A damaged one gives a row for each problem, and the
    // first is enough to refuse it.
    if (check.executeStep()) {
        std::string verdict = check.getColumn(0).getString();
        if (verdict != "ok") return "the file is damaged (" + verdict + ")";
    }
    return {};
}

}  // namespace

world_db::world_db(std::filesystem::path dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}

world_db::~world_db() {
    // The connection is absent when open gave up before making it, for instance because the lock
    // was held.
    if (!db_) return;
    // The checkpointer first: the last connection to close folds the log into the file.
    db_->checkpointer.reset();
}

// An error while looking, such as a folder that may not be read, counts as no world instead of
// throwing.
bool world_db::exists(const std::filesystem::path& world_dir) {
    std::error_code ec;
    return std::filesystem::exists(world_dir / file_name, ec);
}

bool world_db::remove(const std::filesystem::path& world_dir, std::string& error) {
    std::error_code ec;
    // A missing folder counts as deleted. This has to come before the lock, whose file could not
    // be made in a folder that is not there.
    if (!std::filesystem::exists(world_dir, ec)) return true;
    bool held_elsewhere = false;
    std::string lock_error;
    auto lock = world_lock::take(world_dir / lock_file_name, held_elsewhere, lock_error);
    if (!lock) {
        error = "World '" + world_name_of(world_dir) +
                "': " + (held_elsewhere ? "it is open, so it cannot be deleted" : "cannot lock it: " + lock_error);
        return false;
    }
    // Holding the lock while deleting, so that nobody opens the world half-way through.
    std::filesystem::remove_all(world_dir, ec);
    if (ec) {
        error = "World '" + world_name_of(world_dir) + "': cannot delete it: " + ec.message();
        return false;
    }
    return true;
}

std::unique_ptr<world_db> world_db::open(const std::filesystem::path& world_dir, std::string& error) {
    // Built with new because the constructor is private. On any failure below, this pointer
    // destroys the half-opened world and whatever it already holds.
    std::unique_ptr<world_db> world(new world_db(world_dir, world_name_of(world_dir)));
    auto fail = [&](const std::string& why) {
        error = "World '" + world->name_ + "': " + why;
        return nullptr;
    };
    std::error_code ec;
    std::filesystem::create_directories(world_dir, ec);
    if (ec) return fail("cannot create its folder: " + ec.message());
    bool held_elsewhere = false;
    std::string lock_error;
    // Taken before the file is looked at, so that two processes opening a new world cannot both
    // find it missing and create it.
    auto lock = world_lock::take(world_dir / lock_file_name, held_elsewhere, lock_error);
    if (!lock) return fail(held_elsewhere ? "it is already open in another process" : "cannot lock it: " + lock_error);

    auto file = world_dir / file_name;
    auto wal = file;
    wal += "-wal";
    try {
        if (!std::filesystem::exists(file)) {
            // A log without its file means the file was lost: making a new one here would
            // throw that log away.
            if (std::filesystem::exists(wal)) return fail(std::string(file_name) + " is missing but its log is there");
            create_world_file(file);
            world->created_ = true;
        } else if (!has_sqlite_header(file)) {
            return fail(std::string(file_name) + " is damaged or not a world file");
        }
        // From here the connection owns the lock, and a later failure releases it together with
        // the world.
        world->db_ = std::make_unique<connection>(std::move(lock), file);
        auto& c = *world->db_;
        // Comes before the journal mode is changed, because that change is written into the file
        // and a refused world should stay as it was.
        if (auto why = check_world(c.db); !why.empty()) return fail(why);
        // SQLite answers with the mode now in force and may keep the old one without raising an
        // error, so the answer has to be compared.
        std::string mode = c.db.execAndGet("PRAGMA journal_mode = WAL").getString();
        if (mode != "wal") return fail("cannot use a write-ahead log (journal mode " + mode + ")");
        // In a write-ahead log, NORMAL keeps every commit through a crash of the process and
        // the file consistent through a power cut, without a flush to disk at each commit.
        c.db.exec("PRAGMA synchronous = NORMAL");
        // Replaces the automatic checkpoint: the worker does it instead.
        sqlite3_wal_hook(c.db.getHandle(), note_wal_size, &c.wal_pages);
        c.prepare(file);
        c.checkpointer = std::make_unique<wal_checkpointer>(file);
    } catch (const std::exception& e) {
        return fail(std::string("the file is damaged or unreadable (") + e.what() + ")");
    }
    return world;
}

std::optional<std::string> world_db::load_block(node_pos block, std::string* error) {
    std::lock_guard lock(read_mutex_);
    auto key = block_key(block);
    // A position outside the key range cannot have been stored, so it reads as absent, with no
    // error set.
    if (!key) return std::nullopt;
    try {
        db_->get_block->bind(1, *key);
        return db_->read_one(*db_->get_block);
    } catch (const std::exception& e) {
        // tryReset gives a code where reset would throw the failed step's error again, out of this
        // handler.
        db_->get_block->tryReset();
        std::string why = "World '" + name_ + "': block (" + std::to_string(block.x) + "," + std::to_string(block.y) +
                          "," + std::to_string(block.z) + ") cannot be read: " + e.what();
        if (error) *error = why;
        std::lock_guard state(state_mutex_);
        // From now on a save skips this key, so newly generated data cannot replace bytes that may
        // still be repaired.
        db_->unreadable_blocks.insert(*key);
        last_error_ = why;
        return std::nullopt;
    }
}

// Selects a constant instead of the data, so the block's bytes are not copied just to learn that
// the row exists.
bool world_db::has_block(node_pos block) {
    std::lock_guard lock(read_mutex_);
    auto key = block_key(block);
    if (!key) return false;
    try {
        db_->find_block->bind(1, *key);
        return db_->read_one(*db_->find_block).has_value();
    } catch (const std::exception&) {
        db_->find_block->tryReset();
        // Unreadable is not absent: the map must not generate over it.
        return true;
    }
}

// A failed count gives 0, the same as a world with no blocks.
std::size_t world_db::block_count() {
    std::lock_guard lock(read_mutex_);
    try {
        return std::size_t(db_->reader->execAndGet("SELECT count(*) FROM blocks").getInt64());
    } catch (const std::exception&) { return 0; }
}

std::optional<std::string> world_db::load_player(std::string_view name) {
    std::lock_guard lock(read_mutex_);
    try {
        db_->get_player->bind(1, std::string(name));
        return db_->read_one(*db_->get_player);
    } catch (const std::exception& e) {
        db_->get_player->tryReset();
        std::lock_guard state(state_mutex_);
        last_error_ = "World '" + name_ + "': player '" + std::string(name) + "' cannot be read: " + e.what();
        return std::nullopt;
    }
}

// If reading fails part-way, the names gathered so far are returned.
std::vector<std::string> world_db::player_names() {
    std::lock_guard lock(read_mutex_);
    std::vector<std::string> names;
    try {
        SQLite::Statement st(*db_->reader, "SELECT name FROM players ORDER BY name");
        while (st.executeStep()) names.push_back(st.getColumn(0).getString());
    } catch (const std::exception&) {}
    return names;
}

std::optional<std::vector<std::string>> world_db::load_privileges(std::string_view name) {
    std::lock_guard lock(read_mutex_);
    try {
        db_->get_auth->bind(1, std::string(name));
        auto text = db_->read_one(*db_->get_auth);
        // No row means nothing was ever stored for the player; a row with empty text gives an
        // empty list instead, so a caller can tell the two apart.
        if (!text) return std::nullopt;
        return split_privileges(*text);
    } catch (const std::exception&) {
        db_->get_auth->tryReset();
        return std::nullopt;
    }
}

std::map<std::string, std::string> world_db::load_package_storage(std::string_view package) {
    std::lock_guard lock(read_mutex_);
    std::map<std::string, std::string> values;
    try {
        SQLite::Statement st(*db_->reader, "SELECT key, value FROM package_storage WHERE package = ?");
        st.bind(1, std::string(package));
        while (st.executeStep()) values[st.getColumn(0).getString()] = st.getColumn(1).getString();
    } catch (const std::exception& e) {
        std::lock_guard state(state_mutex_);
        // The pairs read before the failure are still returned, so last_error_ is the only sign
        // that the map may be incomplete.
        last_error_ = "World '" + name_ + "': storage of '" + std::string(package) + "' cannot be read: " + e.what();
    }
    return values;
}

std::optional<std::string> world_db::load_value(std::string_view key) {
    std::lock_guard lock(read_mutex_);
    try {
        db_->get_value->bind(1, std::string(key));
        return db_->read_one(*db_->get_value);
    } catch (const std::exception&) {
        db_->get_value->tryReset();
        return std::nullopt;
    }
}

// Returns a copy made under the lock, since a save on another thread may replace the text. A later
// successful save does not clear it.
std::string world_db::last_error() const {
    std::lock_guard lock(state_mutex_);
    return last_error_;
}

bool world_db::last_save_failed() const {
    std::lock_guard lock(state_mutex_);
    return last_save_failed_;
}

bool world_db::save(const save_batch& batch) {
    std::lock_guard lock(write_mutex_);
    // An empty batch leaves last_save_failed_ untouched, so it cannot hide an earlier failure.
    if (batch.empty()) return true;
    auto& c = *db_;
    std::set<std::int64_t> unreadable;
    {
        std::lock_guard state(state_mutex_);
        // Copied so that state_mutex_ is free during the writes; otherwise last_save_failed()
        // would wait for the whole save.
        unreadable = c.unreadable_blocks;
    }
    auto run = [&c](SQLite::Statement& st) {
        if (c.write_delay.count() > 0) std::this_thread::sleep_for(c.write_delay);
        st.exec();
        // SQLite refuses new bindings on a statement that has run and not been reset, and each
        // statement here serves many rows.
        st.reset();
    };
    // Declared outside the try so that the handler decides when to roll back, after the statements
    // are reset.
    std::optional<SQLite::Transaction> tx;
    try {
        // IMMEDIATE takes the write lock at once, so a wait that exceeds busy_timeout_ms fails
        // here, before any row is written.
        tx.emplace(c.db, SQLite::TransactionBehavior::IMMEDIATE);
        for (const auto& [pos, bytes] : batch.blocks) {
            auto key = block_key(pos);
            // One such block rejects the whole batch, including rows already written in this
            // transaction.
            if (!key) throw std::runtime_error("a block lies outside the world");
            if (unreadable.count(*key)) continue;  // kept as it is on disk
            c.put_block->bind(1, *key);
            c.put_block->bind(2, bytes.data(), int(bytes.size()));
            run(*c.put_block);
        }
        for (const auto& [name, bytes] : batch.players) {
            c.put_player->bind(1, name);
            c.put_player->bind(2, bytes.data(), int(bytes.size()));
            run(*c.put_player);
        }
        for (const auto& [name, privileges] : batch.privileges) {
            c.put_auth->bind(1, name);
            c.put_auth->bind(2, join_privileges(privileges));
            run(*c.put_auth);
        }
        for (const auto& change : batch.package_storage) {
            // A change without a value deletes the key, and deleting one that is not there is no
            // error. The delete has only two parameters, so the third is bound only for a put.
            auto& st = change.value ? *c.put_package_value : *c.drop_package_value;
            st.bind(1, change.package);
            st.bind(2, change.key);
            if (change.value) st.bind(3, *change.value);
            run(st);
        }
        for (const auto& [key, value] : batch.world_values) {
            c.put_value->bind(1, key);
            c.put_value->bind(2, value);
            run(*c.put_value);
        }
        // The commit runs note_wal_size, so wal_pages is up to date for the test at the end.
        tx->commit();
    } catch (const std::exception& e) {
        // Statements start clean next time; then the transaction rolls back.
        for (auto* st : {c.put_block.get(), c.put_player.get(), c.put_auth.get(), c.put_package_value.get(),
                         c.drop_package_value.get(), c.put_value.get()})
            st->tryReset();
        // Destroying an uncommitted transaction rolls it back. If starting it was what failed,
        // there is nothing here to undo.
        tx.reset();
        std::lock_guard state(state_mutex_);
        last_error_ = "World '" + name_ + "': save failed: " + e.what();
        last_save_failed_ = true;
        return false;
    }
    {
        std::lock_guard state(state_mutex_);
        last_save_failed_ = false;
    }
    // Reached only after a commit. At 999 pages the log is left for a later save; from 1000 on,
    // each save asks again until a commit reports a shorter log.
    if (c.wal_pages >= checkpoint_after_pages) c.checkpointer->request();
    return true;
}

}  // namespace wh::engine
