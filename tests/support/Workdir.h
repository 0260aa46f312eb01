#pragma once
// A fresh temporary working directory for one test, holding fresh copies of the
// supplied data files. The previous working directory is restored afterwards.

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// The supplied data files, as the working directory holds them.
inline const QString kQuelvar = QStringLiteral("Quelvar.mdb");
inline const QString kIdioma = QStringLiteral("Idioma.mdb");

// The folder where the build put the supplied Quelvar.mdb and Idioma.mdb.
QString SuppliedDataDir();
// The folder of broken and special fixture files (tests/fixtures): damaged data files in
// danados/, the layering check's tree of sources in capas/.
QString FixturesDir();

class Workdir {
  public:
    // copySupplied: put fresh copies of Quelvar.mdb and Idioma.mdb in it.
    explicit Workdir(bool copySupplied = true);
    ~Workdir();
    QString Path() const;
    QString FilePath(const QString& name) const;
    void CopySupplied(const QString& name);  // one supplied file
    void Remove(const QString& name);
    void WriteBytes(const QString& name, const QByteArray& bytes);
    QByteArray ReadBytes(const QString& name) const;

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;
};

// Base fixture: every test starts in its own working directory.
class WorkdirTest : public ::testing::Test {
  protected:
    void SetUp() override { workdir_ = std::make_unique<Workdir>(copySupplied()); }
    void TearDown() override { workdir_.reset(); }
    virtual bool copySupplied() const { return true; }
    Workdir& workdir() { return *workdir_; }

  private:
    std::unique_ptr<Workdir> workdir_;
};

}  // namespace testsupport
