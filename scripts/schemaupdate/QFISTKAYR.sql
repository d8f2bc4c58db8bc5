if exists (select * from sysobjects where id = object_id(N'[dbo].[LOG_FISTKAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and exists (select * from syscolumns where id = object_id(N'[dbo].[LOG_FISTKAYR]') and name = 'STOK_KOD_NO'
              and (length <> 25 or isnullable = 1))
begin
  if exists (select * from sysobjects where id = object_id(N'[dbo].[LOG_FISTKAYR0]') and parent_obj = object_id(N'[dbo].[LOG_FISTKAYR]'))
    ALTER TABLE [dbo].[LOG_FISTKAYR] DROP CONSTRAINT [LOG_FISTKAYR0]
  else if exists (select * from sysindexes where id = object_id(N'[dbo].[LOG_FISTKAYR]') and name = N'LOG_FISTKAYR0')
    DROP INDEX [dbo].[LOG_FISTKAYR].[LOG_FISTKAYR0]
  UPDATE LOG_FISTKAYR SET STOK_KOD_NO = '' WHERE STOK_KOD_NO IS NULL
  ALTER TABLE [dbo].[LOG_FISTKAYR] ALTER COLUMN [STOK_KOD_NO] VARCHAR(25) NOT NULL
end
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[LOG_FISTKAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from sysindexes where id = object_id(N'[dbo].[LOG_FISTKAYR]') and name = N'LOG_FISTKAYR0')
ALTER TABLE [dbo].[LOG_FISTKAYR] ADD CONSTRAINT [LOG_FISTKAYR0] PRIMARY KEY CLUSTERED ([HRKNO], [SIRANO], [STOK_KOD_NO], [STATU])
GO
