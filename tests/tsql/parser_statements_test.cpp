// Statements the suite sends parse, and print back to text that parses to
// the same tree (toString -> parse -> toString is stable).
#include "tsql/parser/parser.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    const char *sql;
    size_t statements;
};

const Case kCases[] = {
    // server, logins and databases
    {"version", "use master\n\nSELECT LEFT(CAST(SERVERPROPERTY('productversion') AS VARCHAR(20)),CHARINDEX('.',CAST(SERVERPROPERTY('productversion') AS VARCHAR(20)))-1) Version", 2},
    {"login-count", "use master\n\nSELECT count(*) as VAR\nFROM master..syslogins\nWHERE name=:Uadi", 2},
    {"create-login", "CREATE LOGIN [NAVIRKO] WITH PASSWORD='', DEFAULT_DATABASE=[master], DEFAULT_LANGUAGE=[Türkçe], CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF", 1},
    {"add-role-member", "EXEC sys.sp_addsrvrolemember @loginame = N'NAVIRKO', @rolename = N'sysadmin' ", 1},
    {"registry-db", "use master\n\nif not exists(select * from sysdatabases where name=:FirmaDB)\nbegin\n CREATE DATABASE NAVIRKODB COLLATE Turkish_CI_AS \nexec sp_dbcmptlevel 'NAVIRKODB', 80\nend", 2},
    {"company-db", "CREATE DATABASE FIRMA2024 COLLATE Turkish_CI_AS", 1},
    {"alter-db-null-default", "ALTER DATABASE FIRMA2024 SET ANSI_NULL_DEFAULT ON", 1},
    {"alter-db-padding", "ALTER DATABASE FIRMA2024 SET ANSI_PADDING OFF", 1},
    {"alter-db-rollback", "ALTER DATABASE [X] SET SINGLE_USER WITH ROLLBACK IMMEDIATE", 1},
    {"sysdatabases", "select * from master..sysdatabases where name=:FirmaDB", 1},
    {"sp-dboption", "exec sp_dboption 'FIRMA', 'select into/bulkcopy', 'true'", 1},
    {"bare-procedure", "sp_rename 'T.[A]','B','COLUMN'", 1},
    {"backup-shrink", "BACKUP LOG FIRMA WITH TRUNCATE_ONLY\nDBCC SHRINKFILE(FIRMA_Log,2)\nBACKUP LOG FIRMA WITH TRUNCATE_ONLY\nDBCC SHRINKFILE(FIRMA_Log,2)", 4},
    {"grant", "GRANT ALL PRIVILEGES ON FIRMALAR TO NAVIRKO\nGRANT ALL PRIVILEGES ON sysobjects TO NAVIRKO", 2},
    // session
    {"ansi", "SET ANSI_NULL_DFLT_ON ON\n\nSET QUOTED_IDENTIFIER OFF", 2},
    {"language", "SET LANGUAGE Turkish", 1},
    {"options", "SET NOCOUNT ON; SET DATEFORMAT dmy; SET XACT_ABORT ON; SET ANSI_NULLS, ANSI_WARNINGS OFF", 4},
    {"identity-insert", "SET IDENTITY_INSERT dbo.T ON SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", 2},
    // tables
    {"module-table", "USE NAVIRKODB\n\nif not exists(select * from sysobjects where name=:Modul) --2\nbegin\n\nCREATE TABLE \n[dbo].[KORALDATAGUN]\n(\n\t[VERSION] [varchar] (10) NOT NULL ,\n\t[TARIH] [datetime] NULL ,\n\t[DATA] [image] NULL \n) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]\n\nALTER TABLE \n[dbo].[KORALDATAGUN]\nWITH NOCHECK ADD CONSTRAINT \n[PK_KORALDATAGUN]\nPRIMARY KEY  NONCLUSTERED \n\t(\n\t\t[VERSION]\n\t)  ON [PRIMARY] \n\nend ", 2},
    {"selvora", "if not exists (select * from dbo.sysobjects where name=:tname)\nbegin \nCREATE TABLE\nKORAL\n(\n\t[VERSION] [varchar] (10) NOT NULL ,\n\t[TARIH] [datetime] NULL ,\n\t[DATA] [image] NULL\n) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]\nend", 1},
    {"all-types", "CREATE TABLE T (A varchar(10) COLLATE Turkish_CI_AS NOT NULL, B char(1) NULL DEFAULT '-', C nvarchar(max), D nchar(2), E int IDENTITY(1,1) NOT NULL, F smallint DEFAULT(0), G tinyint, H bigint, I bit, J float(53), K real, L decimal(18,2), M numeric(5), N money, O datetime CONSTRAINT DF_T_O DEFAULT getdate(), P smalldatetime, Q text, R ntext, S image, U varbinary(50), V binary(8), W uniqueidentifier ROWGUIDCOL DEFAULT newid(), CONSTRAINT PK_T PRIMARY KEY CLUSTERED (E DESC, A), CONSTRAINT UQ_T UNIQUE NONCLUSTERED (B) ON [PRIMARY])", 1},
    {"column-keys", "CREATE TABLE BAYIDATA (DATA_ID int identity(1,1) not null CONSTRAINT PK_BAYIDATA primary key clustered, TIP varchar(20) not null, KEY1 int not null, CONSTRAINT IX_BAYIDATA UNIQUE (TIP, KEY1), CHECK (KEY1 > 0), FOREIGN KEY (KEY1) REFERENCES K (ID) ON DELETE CASCADE)", 1},
    {"guarded-add", "if exists (SELECT id FROM sysobjects WHERE name ='STOK' and rtrim(xtype)='U') SELECT 1 SONUC ELSE SELECT 0 SONUC", 1},
    {"guarded-add-column", " if not exists(SELECT * FROM syscolumns WHERE name ='EHKOD' and id in (SELECT id FROM sysobjects WHERE name ='HSPLAN' and rtrim(xtype)='U'))\n  ALTER TABLE HSPLAN ADD EHKOD VARCHAR(30) NULL", 1},
    {"add-types", "ALTER TABLE T ADD A SMALLINT DEFAULT(0)\nALTER TABLE T ADD B CHAR(1) NULL DEFAULT '-'\nALTER TABLE T ADD C INT NOT NULL IDENTITY(1,1)", 3},
    {"lock-escalation", "ALTER TABLE dbo.Tmp_ARAC SET (LOCK_ESCALATION = TABLE)", 1},
    {"drop-column", "if exists(SELECT name FROM SYSCOLUMNS WHERE NAME ='X' AND id IN(SELECT id FROM sysobjects WHERE NAME ='T' and xtype='U'))\nALTER TABLE T DROP COLUMN X", 1},
    {"rename-column", "IF EXISTS(SELECT * FROM SYSCOLUMNS WHERE NAME='A' AND id in (SELECT id FROM SYSOBJECTS WHERE NAME='T'))\n EXEC sp_rename 'T.[A]','B','COLUMN' ", 1},
    {"change-type", "IF EXISTS(SELECT * FROM FIRKIM\n    INNER JOIN SYSCOLUMNS SC ON(1=1)\n    INNER JOIN SYSOBJECTS SO ON(SC.id=SO.id)\n    INNER JOIN SYSTYPES ST ON(ST.xtype=sc.xtype)\n    WHERE SO.NAME='ASATIS' AND SC.NAME='SAT_TIP' AND St.name<>'char')\nBEGIN\n    ALTER TABLE ASATIS ALTER COLUMN SAT_TIP CHAR(1)\nEND", 1},
    {"change-length", "IF EXISTS(SELECT * FROM SYSCOLUMNS WHERE NAME='IL_KOD' AND id in (SELECT id FROM SYSOBJECTS WHERE NAME='FIRKIM'))\nALTER TABLE FIRKIM ALTER COLUMN IL_KOD VARCHAR(3) NULL", 1},
    {"drop-constraint", "ALTER TABLE T DROP CONSTRAINT DF_T_A, COLUMN A, B", 1},
    {"add-default", "ALTER TABLE T ADD CONSTRAINT DF_T_A DEFAULT (0) FOR A", 1},
    {"nocheck", "ALTER TABLE T NOCHECK CONSTRAINT ALL ALTER TABLE T WITH CHECK CHECK CONSTRAINT FK_A", 2},
    {"indexes", "CREATE UNIQUE INDEX FIRMALAR0 ON FIRMALAR (FIRMA_ADI, YILI)\nCREATE INDEX FIRMALAR1 ON FIRMALAR (FIRMA_ID DESC)\nCREATE  INDEX [IX_CLAIMM] ON [dbo].[CLAIMM]([CL_ISEMRI]) WITH  DROP_EXISTING  ON [PRIMARY]\nCREATE NONCLUSTERED INDEX IX ON T (A) INCLUDE (B) WITH (PAD_INDEX = OFF, FILLFACTOR = 90)", 4},
    {"drop-index", "DROP INDEX T.IX_A, dbo.T.IX_B DROP INDEX IX_C ON T", 2},
    {"drop-table", "if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKIELARC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)\ndrop table [dbo].[IKIELARC]", 1},
    {"table-exists", "select * from dbo.sysobjects where name=:tname and OBJECTPROPERTY(id, N'IsUserTable') = 1", 1},
    {"is-exists", "if object_id('SP_X') is not null SELECT 1 SONUC ELSE SELECT 0 SONUC", 1},
    // queries and data changes
    {"company-list", "SELECT *\nFROM FIRMALAR\nORDER BY FIRMA_ADI, YILI", 1},
    {"max-id", "SELECT MAX(FIRMA_ID) AS FIRMA_ID FROM FIRMALAR", 1},
    {"rights", "SELECT RIGHTS.* , BOLUMU, GRUBU, ISCI_TIP  FROM RIGHTS", 1},
    {"count-alias", "SELECT count(*) FISADET FROM FIS", 1},
    {"empty-string-alias", "SELECT CCAN N'', 1 '', '' = 2 FROM T", 1},
    {"module-version", "Select VERSION from  KORAL\nSelect VERSION,TARIH from KORAL\nDelete From KORAL", 3},
    {"getguncel", "if exists(select * from sysobjects where name='GUNCEL') \n  SELECT STATU FROM GUNCEL WHERE ID=:id \nelse\n  SELECT CAST(0 AS SMALLINT) AS STATU", 1},
    {"setguncel", "if exists(select * from GUNCEL where ID=:id )\n  UPDATE GUNCEL SET STATU=:statu WHERE ID=:id \nelse\n  INSERT INTO GUNCEL(ID,STATU) VALUES ( :id , :statu )", 1},
    {"modulog", "SELECT MAX(MODULVER) MAXVER FROM MODULOG WHERE MODULNAME=:MODUL", 1},
    {"set-modulog", "EXEC SP_SET_MODULOGEX :TYPE, :MODUL , :VER , :USER , :DETAY", 1},
    {"code-shift", "UPDATE HSPLAN SET EHKOD=HKOD, HKOD=SUBSTRING(HKOD, 1, ( :Bas - 1 )) + '0' + SUBSTRING( HKOD, :Bas , 30) WHERE MUAVIN IS NOT NULL AND MUAVIN<>''", 1},
    {"update-from", "UPDATE FISAYR SET HSPKODU=HKOD, FISAYR.MUAVIN=HSPLAN.MUAVIN, FISAYR.TALI=HSPLAN.TALI, FISAYR.DETAY=HSPLAN.DETAY\nFROM FISAYR INNER JOIN HSPLAN ON (HSPKODU=EHKOD)", 1},
    {"update-join", "UPDATE CARI SET MUH_KOD=HKOD FROM CARI INNER JOIN HSPLAN ON (MUH_KOD=EHKOD)", 1},
    {"insert-select-where", "INSERT INTO FYTENDA(TIP,YIL,AY,ENDEX) SELECT 1 , :yil , :ay , :endex WHERE NOT EXISTS (SELECT * FROM FYTENDA WHERE TIP=1 AND YIL=:yil AND AY=:ay)", 1},
    {"guarded-insert", "IF NOT EXISTS(SELECT * FROM IEMTRX WHERE TIP='F') INSERT INTO IEMTRX VALUES('F',0,1,0,0,0,0)", 1},
    {"reference-row", "if not exists (select * from MARKALAR where (MARKA_KOD='01')) INSERT INTO MARKALAR (MARKA_KOD,MARKA_ADI) VALUES('01','Şahin')", 1},
    {"column-length", "select length from syscolumns where name='STOK_KOD_NO' and id=object_id('STOK')", 1},
    {"column-property", "SELECT COLUMNPROPERTY(OBJECT_ID('PEROKU'),'SIRANO','IsIdentity') autoval", 1},
    {"xusertype-in", "select COUNT(*) AS VARMI from syscolumns where name = 'MOTOR_GUC' and id=OBJECT_ID('MODEL') and xusertype in(167,175)", 1},
    {"delete-where", "DELETE FROM RESIMLER WHERE KOD='BEYAN' AND TIP='T'", 1},
    {"grant-list", "SELECT \nname\nFROM \nsysobjects\nWHERE xtype='U' OR xtype='S'\nORDER BY name", 1},
    {"view", "CREATE VIEW dbo.FRT1\nAS\nSELECT FRT_KODU, MAX(KBMY) AS KBMY\nFROM FRT\nGROUP BY FRT_KODU", 1},
    {"select-forms", "SELECT DISTINCT TOP 10 PERCENT a AS x, y = b + 1, c z, t.*, 'lit' 'alias', N'ş' FROM db.dbo.t WITH (NOLOCK) LEFT OUTER JOIN u (NOLOCK) ON t.a = u.a CROSS JOIN v RIGHT JOIN w ON 1 = 1 FULL JOIN (SELECT 1 AS k) AS d ON d.k = t.k WHERE a LIKE 'x[_]%' ESCAPE '\\' AND b NOT IN (1, 2) AND c BETWEEN 1 AND 2 AND NOT d IS NULL GROUP BY a HAVING COUNT(DISTINCT b) > 1 UNION ALL SELECT 1, 2, 3, 4, 5, 6 ORDER BY 1 DESC", 1},
    {"select-into", "SELECT a, b INTO #tmp FROM t WHERE 1 = 0 SELECT * INTO OTHER..T2 FROM T", 2},
    {"expressions", "SELECT CASE WHEN a > 0 THEN 'p' WHEN a < 0 THEN 'n' ELSE 'z' END, CASE a WHEN 1 THEN 'one' END, CONVERT(varchar(10), GETDATE(), 104), DATEADD(day, -1, GETDATE()), DATEDIFF(mm, a, b), -a * (b + c) / 2 % 3, 0x0A1B, 1.5e3, .5, 12., @@SPID, @v, ISNULL(a, '') + 'x', (SELECT MAX(x) FROM t), ~1 & 3 | 4 ^ 5, a COLLATE Turkish_CI_AS, CURRENT_TIMESTAMP", 1},
    {"comparisons", "SELECT 1 WHERE a = 1 OR a <> 2 OR a != 3 OR a < 4 OR a > 5 OR a <= 6 OR a >= 7 OR a !< 8 OR a !> 9", 1},
    {"insert-forms", "INSERT T DEFAULT VALUES INSERT INTO T (A, B) VALUES (1, DEFAULT), (2, NULL) INSERT #T EXEC sp_who", 3},
    {"update-delete-forms", "UPDATE TOP (5) T WITH (UPDLOCK) SET A = DEFAULT, @v = B = B + 1 WHERE C = 1 DELETE T FROM T INNER JOIN U ON T.A = U.A TRUNCATE TABLE dbo.T", 3},
    {"nested-join", "SELECT * FROM a JOIN b JOIN c ON c.x = b.x ON b.y = a.y", 1},
    {"quoted-names", "SELECT [a]]b], \"c d\", [select] FROM [my table] AS [t]", 1},
    // queries of SQL Server 2005 and later
    {"common-tables", "WITH A (X, Y) AS (SELECT 1, 2), B AS (SELECT X FROM A) SELECT * FROM B\n;WITH T AS (SELECT 1 AS I UNION ALL SELECT I + 1 FROM T WHERE I < 10) SELECT I FROM T OPTION (MAXRECURSION 0)", 2},
    {"common-table-insert", "WITH S AS (SELECT 1 AS I) INSERT INTO T (I) SELECT I FROM S", 1},
    {"window", "SELECT ROW_NUMBER() OVER (PARTITION BY a ORDER BY c DESC) AS n, SUM(x) OVER (ORDER BY d ROWS BETWEEN 2 PRECEDING AND CURRENT ROW), LAG(x, 1, 0) OVER (ORDER BY d), COUNT(*) OVER () FROM t", 1},
    {"offset-fetch", "SELECT a FROM t ORDER BY a OFFSET (@p - 1) * @n ROWS FETCH NEXT @n ROWS ONLY SELECT a FROM t ORDER BY a OFFSET 5 ROW", 2},
    {"newer-functions", "SELECT IIF(a > 1, 'x', 'y'), CHOOSE(2, a, b), CONCAT_WS(',', a, b), TRY_CAST(a AS int), TRY_CONVERT(varchar(10), a, 112), STRING_AGG(a, ',') FROM t CROSS JOIN STRING_SPLIT('a,b', ',') s", 1},
    // programmability
    {"declare-set", "DECLARE @a int = 1, @b varchar(10), @t TABLE (ID int PRIMARY KEY, N varchar(5))\nSET @a = @a + 1\nSET @a += 2\nSELECT @b = name FROM sysobjects", 4},
    {"flow", "WHILE @i < 10\nBEGIN\n  SET @i = @i + 1\n  IF @i = 5 CONTINUE\n  IF @i = 8 BREAK\nEND\nPRINT 'done'\nRETURN", 3},
    {"goto", "bas: IF @i = 1 GOTO son\nSELECT * FROM T\nson:\nPRINT 'y'", 5},
    {"try-catch", "BEGIN TRY\n  INSERT INTO T VALUES (1)\nEND TRY\nBEGIN CATCH\n  SELECT ERROR_NUMBER(), ERROR_MESSAGE()\n  RAISERROR('x %s', 16, 1, 'a') WITH NOWAIT\n  THROW\nEND CATCH", 1},
    {"cursor", "DECLARE c CURSOR LOCAL FAST_FORWARD FOR SELECT name FROM syscolumns WHERE name LIKE 'STOK_KOD%'\nOPEN c\nFETCH NEXT FROM c INTO @n\nWHILE @@FETCH_STATUS = 0\nFETCH NEXT FROM c INTO @n\nCLOSE c\nDEALLOCATE c", 6},
    {"cursor-variable", "DECLARE @c CURSOR\nSET @c = CURSOR SCROLL FOR SELECT a FROM t FOR UPDATE OF a\nDELETE FROM t WHERE CURRENT OF @c", 3},
    {"transactions", "BEGIN TRAN\nSAVE TRAN s1\nROLLBACK TRAN s1\nCOMMIT\nBEGIN TRANSACTION t\nROLLBACK", 6},
    {"exec-forms", "EXEC @rc = dbo.SP_X 1, @p = 'a', @o = @v OUTPUT, @d = DEFAULT\nEXECUTE ('SELECT ' + @c)\nEXEC sp_helptext SP_X", 3},
    {"throw-args", "THROW 50001, 'bad', 1", 1},
    {"drop-modules", "DROP PROCEDURE SP_A DROP VIEW V_A, V_B DROP FUNCTION FN_A DROP TRIGGER TRG_A DROP LOGIN X", 5},
    {"logins", "ALTER LOGIN X WITH PASSWORD = 'n' OLD_PASSWORD = 'o', DEFAULT_DATABASE = [master] ALTER LOGIN X DISABLE", 2},
    {"procedure", "-- header\nCREATE PROCEDURE SP_SET_MODULOGEX @LOG_TYPE TINYINT, @MODUL VARCHAR(24), @MODVER VARCHAR(24) = NULL, @OUT int OUTPUT\nAS\nSET NOCOUNT ON\nIF EXISTS(SELECT * FROM MODULOG WHERE MODULNAME = @MODUL)\n  UPDATE MODULOG SET LOGINTIME = GETDATE() WHERE MODULNAME = @MODUL\nELSE\n  INSERT INTO MODULOG (MODULNAME) VALUES (@MODUL)\nRETURN 0", 1},
    {"function-scalar", "CREATE FUNCTION dbo.FN_GET_KDVTEVORAN (@A int) RETURNS decimal(5,2) AS BEGIN RETURN (SELECT ORAN FROM T WHERE ID = @A) END", 1},
    {"function-inline", "CREATE FUNCTION FN_T (@A int) RETURNS TABLE AS RETURN (SELECT * FROM T WHERE ID = @A)", 1},
    {"function-multi", "CREATE FUNCTION FN_M () RETURNS @r TABLE (A int) AS BEGIN INSERT INTO @r VALUES (1) RETURN END", 1},
    {"trigger", "CREATE TRIGGER TRG_CARI_UPDATE_CLOG ON CARI FOR UPDATE, DELETE AS\nIF UPDATE(KOD) INSERT INTO CLOG_CARI SELECT * FROM deleted", 1},
};

class ParserStatements : public testing::TestWithParam<Case> {};

TEST_P(ParserStatements, ParsesAndPrintsBackStably)
{
    const Case &c = GetParam();
    const QString text = QString::fromUtf8(c.sql);
    tsql::Batch batch;
    try {
        batch = tsql::parseBatch(text);
    } catch (const tsql::Error &e) {
        FAIL() << e.message().number << " line " << e.message().line << ": " << e.what();
    }
    EXPECT_EQ(batch.statements.size(), c.statements);
    const QString printed = batch.toString();
    tsql::Batch again;
    try {
        again = tsql::parseBatch(printed);
    } catch (const tsql::Error &e) {
        FAIL() << "printed text does not parse: " << e.what() << "\n" << printed.toStdString();
    }
    EXPECT_EQ(again.toString().toStdString(), printed.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Texts, ParserStatements, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) {
                             return QString::fromLatin1(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

} // namespace
