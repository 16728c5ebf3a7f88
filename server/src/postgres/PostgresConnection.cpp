// PostgreSQL connection on libpqxx with prepared statements cached per connection.
#include "server/PostgresConnection.h"

#include <pqxx/pqxx>

#include <unordered_map>

namespace server {
namespace {

// Runs SQL over one libpqxx connection and turns its exceptions into results or error texts. Run
// prepares each distinct statement once, then executes it inside the transaction opened by Begin,
// or on its own when none is open. Commit and Rollback both drop the transaction, so later
// statements run on their own again. Failures that cost the connection set broken_, which Usable
// reports.
class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(std::unique_ptr<pqxx::connection> connection) : connection_(std::move(connection)) {}

  SqlDialect Dialect() const override { return SqlDialect::Postgres; }
  bool Usable() const override { return !broken_ && connection_->is_open(); }

  SqlResult Run(std::string_view sql, const std::vector<SqlParam>& params) override {
    SqlResult result;
    try {
      const std::string& name = Prepare(sql);
      std::vector<std::string> texts;
      texts.reserve(params.size());
      for (const auto& param : params) {
        if (auto number = std::get_if<int64_t>(&param)) {
          texts.push_back(std::to_string(*number));
        } else {
          texts.push_back(std::get<std::string>(param));
        }
      }
      // Every parameter goes over as text, numbers included (42 as "42"); PostgreSQL converts it
      // to the type the statement expects.
      auto dynamic = pqxx::prepare::make_dynamic_params(texts);
      pqxx::result rows;
      if (transaction_) {
        rows = transaction_->exec_prepared(name, dynamic);
      } else {
        // Each statement takes effect by itself here. The object must end with this block, as
        // libpqxx allows one open transaction object per connection.
        pqxx::nontransaction autocommit(*connection_);
        rows = autocommit.exec_prepared(name, dynamic);
      }
      for (const auto& row : rows) {
        SqlRow out;
        out.reserve(row.size());
        for (const auto& field : row) out.emplace_back(field.is_null() ? "" : field.c_str());
        result.rows.push_back(std::move(out));
      }
    } catch (const pqxx::broken_connection& e) {
      // Caught ahead of std::exception, its base, because only a lost connection makes this object
      // unusable; an ordinary SQL error leaves broken_ as it was.
      broken_ = true;
      result.ok = false;
      result.error = e.what();
    } catch (const std::exception& e) {
      result.ok = false;
      result.error = e.what();
    }
    return result;
  }

  bool Begin(std::string* error) override {
    try {
      transaction_ = std::make_unique<pqxx::work>(*connection_);
      return true;
    } catch (const std::exception& e) {
      broken_ = !connection_->is_open();
      if (error) *error = e.what();
      return false;
    }
  }

  bool Commit(std::string* error) override {
    try {
      transaction_->commit();
      transaction_.reset();
      return true;
    } catch (const std::exception& e) {
      // A failed commit also ends the transaction, so the caller has nothing left to roll back.
      transaction_.reset();
      broken_ = !connection_->is_open();
      if (error) *error = e.what();
      return false;
    }
  }

  void Rollback() override {
    try {
      if (transaction_) transaction_->abort();
    } catch (const std::exception&) {
      broken_ = !connection_->is_open();
    }
    // Runs even when abort() threw, and does no harm without a transaction.
    transaction_.reset();
  }

 private:
  // Names follow the cache size: the first distinct text becomes "s0", the second "s1". The
  // returned reference stays valid as the map grows, since rehashing does not move its elements.
  const std::string& Prepare(std::string_view sql) {
    std::string key(sql);
    auto it = names_.find(key);
    if (it != names_.end()) return it->second;
    std::string name = "s" + std::to_string(names_.size());
    // Prepared before it is cached: if this throws, no entry is left naming a statement the server
    // lacks.
    connection_->prepare(name, key);
    return names_.emplace(std::move(key), std::move(name)).first->second;
  }

  std::unique_ptr<pqxx::connection> connection_;
  std::unique_ptr<pqxx::work> transaction_;
  std::unordered_map<std::string, std::string> names_;
  bool broken_ = false;
};

}  // namespace

bool PostgresAvailable() { return true; }

// Connecting happens in the pqxx constructor, which throws on failure; the caller then gets null
// and the reason.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url, std::string* error) {
  try {
    return std::make_unique<PostgresConnection>(std::make_unique<pqxx::connection>(url));
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

}  // namespace server
