-- PEROKU is rebuilt with SIRANO as an identity column, numbering the rows in
-- time order. One transaction: every row is copied and counted before the
-- old table goes, and any failure leaves PEROKU as it was.
if exists (select * from sysobjects where id = object_id(N'[dbo].[PEROKU]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and ISNULL(COLUMNPROPERTY(object_id(N'[dbo].[PEROKU]'), 'SIRANO', 'IsIdentity'), 0) = 0
begin
  DECLARE @alanlar varchar(1000), @hata int, @eski int, @yeni int
  SET XACT_ABORT OFF
  BEGIN TRANSACTION
  if exists (select * from sysobjects where id = object_id(N'[dbo].[Tmp_PEROKU]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
    DROP TABLE [dbo].[Tmp_PEROKU]
  CREATE TABLE [dbo].[Tmp_PEROKU] (
	[SIRANO] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[PER_KOD] [varchar] (11) NOT NULL ,
	[CIHAZ_ID] [char] (15) NULL ,
	[GIRCIK] [char] (1) NULL ,
	[AKTARILDI] [tinyint] NULL CONSTRAINT [DF_Tmp_PEROKU_AKTARILDI] DEFAULT (0) ,
	[PORTNO] [smallint] NULL
  ) ON [PRIMARY]
  SET @hata = @@ERROR
  if @hata = 0
  begin
    -- the columns both tables have, SIRANO aside (it is numbered anew)
    SET @alanlar = ''
    SELECT @alanlar = @alanlar + CASE WHEN @alanlar = '' THEN '' ELSE ', ' END + '[' + y.name + ']'
    FROM syscolumns y INNER JOIN syscolumns e ON e.id = object_id(N'[dbo].[PEROKU]') AND e.name = y.name
    WHERE y.id = object_id(N'[dbo].[Tmp_PEROKU]') AND y.name <> 'SIRANO'
    ORDER BY y.colid
    EXEC('INSERT INTO [dbo].[Tmp_PEROKU] (' + @alanlar + ') SELECT ' + @alanlar + ' FROM [dbo].[PEROKU] ORDER BY TARIH, PER_KOD')
    SET @hata = @@ERROR
  end
  if @hata = 0
  begin
    SELECT @eski = COUNT(*) FROM [dbo].[PEROKU]
    SELECT @yeni = COUNT(*) FROM [dbo].[Tmp_PEROKU]
    if @eski <> @yeni SET @hata = 1
  end
  if @hata = 0
  begin
    DROP TABLE [dbo].[PEROKU]
    SET @hata = @@ERROR
  end
  if @hata = 0
  begin
    EXEC sp_rename N'Tmp_PEROKU', N'PEROKU', 'OBJECT'
    SET @hata = @@ERROR
  end
  if @hata = 0
  begin
    EXEC sp_rename N'DF_Tmp_PEROKU_AKTARILDI', N'DF_PEROKU_AKTARILDI', 'OBJECT'
    SET @hata = @@ERROR
  end
  if @hata = 0
  begin
    EXEC('ALTER TABLE [dbo].[PEROKU] ADD CONSTRAINT [PK_PEROKU] PRIMARY KEY CLUSTERED ([SIRANO])')
    SET @hata = @@ERROR
  end
  if @hata = 0
  begin
    EXEC('CREATE INDEX [IX_PEROKU] ON [dbo].[PEROKU]([TARIH], [PER_KOD])')
    SET @hata = @@ERROR
  end
  if @hata = 0
    COMMIT TRANSACTION
  else
  begin
    ROLLBACK TRANSACTION
    RAISERROR('PEROKU yeniden oluşturulamadı; tablo değişmedi.', 16, 1)
  end
end
GO

-- a batch that the server aborted leaves no transaction behind
if @@TRANCOUNT > 0
  ROLLBACK TRANSACTION
GO
