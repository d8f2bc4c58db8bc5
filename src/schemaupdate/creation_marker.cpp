// MarkCompanyCreation and CreationStateOf.
#include "schemaupdate/creation_marker.h"

#include "dataaccess/statement.h"

namespace navirko {

void MarkCompanyCreation(dataaccess::Connection &company, bool complete)
{
    dataaccess::Statement mark(company);
    mark.setText(QStringLiteral("IF EXISTS (SELECT * FROM GUNCEL WHERE ID=:id)\n"
                                "  UPDATE GUNCEL SET STATU=:statu WHERE ID=:id\n"
                                "ELSE\n"
                                "  INSERT INTO GUNCEL (ID, STATU) VALUES (:id, :statu)"));
    mark.parameter(QStringLiteral("id")).value = CreationMarkerId;
    mark.parameter(QStringLiteral("statu")).value = complete ? 1 : 0;
    mark.execute();
}

CompanyCreationState CreationStateOf(dataaccess::Connection &company)
{
    dataaccess::Statement check(company);
    check.setText(QStringLiteral("IF OBJECT_ID('GUNCEL') IS NULL\n"
                                 "  SELECT 0\n"
                                 "ELSE IF EXISTS (SELECT * FROM GUNCEL WHERE ID=:id AND STATU=0)\n"
                                 "  SELECT 1\n"
                                 "ELSE\n"
                                 "  SELECT 2"));
    check.parameter(QStringLiteral("id")).value = CreationMarkerId;
    check.open();
    if (!check.next())
        return CompanyCreationState::NoGuncel;
    switch (check.value(0).toInt()) {
    case 1:
        return CompanyCreationState::Unfinished;
    case 2:
        return CompanyCreationState::Finished;
    default:
        return CompanyCreationState::NoGuncel;
    }
}

} // namespace navirko
