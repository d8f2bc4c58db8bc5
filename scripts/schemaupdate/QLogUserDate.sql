if exists (select * from sysobjects where id = object_id(N'[dbo].[AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[AALIS]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[AALIS] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_AALIS_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[AALIS]') and name = 'INS_USER')
  ALTER TABLE [dbo].[AALIS] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_AALIS_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[AALIS]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[AALIS] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[AALIS]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[AALIS] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALIS]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[ALIS] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_ALIS_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALIS]') and name = 'INS_USER')
  ALTER TABLE [dbo].[ALIS] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_ALIS_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALIS]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[ALIS] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALIS]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[ALIS] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALSIPMAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALSIPMAS]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[ALSIPMAS] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_ALSIPMAS_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALSIPMAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALSIPMAS]') and name = 'INS_USER')
  ALTER TABLE [dbo].[ALSIPMAS] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_ALSIPMAS_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALSIPMAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALSIPMAS]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[ALSIPMAS] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ALSIPMAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ALSIPMAS]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[ALSIPMAS] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ARAC]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[ARAC] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_ARAC_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ARAC]') and name = 'INS_USER')
  ALTER TABLE [dbo].[ARAC] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_ARAC_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ARAC]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[ARAC] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ARAC]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[ARAC] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ASATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ASATIS]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[ASATIS] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_ASATIS_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ASATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ASATIS]') and name = 'INS_USER')
  ALTER TABLE [dbo].[ASATIS] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_ASATIS_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ASATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ASATIS]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[ASATIS] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ASATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ASATIS]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[ASATIS] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[BANKHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[BANKHRK]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[BANKHRK] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_BANKHRK_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[BANKHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[BANKHRK]') and name = 'INS_USER')
  ALTER TABLE [dbo].[BANKHRK] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_BANKHRK_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[BANKHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[BANKHRK]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[BANKHRK] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[BANKHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[BANKHRK]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[BANKHRK] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[CARI] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_CARI_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'INS_USER')
  ALTER TABLE [dbo].[CARI] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_CARI_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[CARI] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[CARI] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARIHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARIHRK]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[CARIHRK] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_CARIHRK_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARIHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARIHRK]') and name = 'INS_USER')
  ALTER TABLE [dbo].[CARIHRK] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_CARIHRK_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARIHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARIHRK]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[CARIHRK] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CARIHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CARIHRK]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[CARIHRK] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CSBORDRO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CSBORDRO]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[CSBORDRO] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_CSBORDRO_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CSBORDRO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CSBORDRO]') and name = 'INS_USER')
  ALTER TABLE [dbo].[CSBORDRO] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_CSBORDRO_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CSBORDRO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CSBORDRO]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[CSBORDRO] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[CSBORDRO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[CSBORDRO]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[CSBORDRO] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[FISTK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[FISTK]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[FISTK] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_FISTK_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[FISTK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[FISTK]') and name = 'INS_USER')
  ALTER TABLE [dbo].[FISTK] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_FISTK_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[FISTK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[FISTK]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[FISTK] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[FISTK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[FISTK]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[FISTK] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ISEMRI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ISEMRI]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[ISEMRI] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_ISEMRI_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ISEMRI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ISEMRI]') and name = 'INS_USER')
  ALTER TABLE [dbo].[ISEMRI] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_ISEMRI_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ISEMRI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ISEMRI]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[ISEMRI] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[ISEMRI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[ISEMRI]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[ISEMRI] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[KASAHRKT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[KASAHRKT]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[KASAHRKT] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_KASAHRKT_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[KASAHRKT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[KASAHRKT]') and name = 'INS_USER')
  ALTER TABLE [dbo].[KASAHRKT] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_KASAHRKT_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[KASAHRKT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[KASAHRKT]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[KASAHRKT] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[KASAHRKT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[KASAHRKT]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[KASAHRKT] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[MODEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[MODEL]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[MODEL] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_MODEL_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[MODEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[MODEL]') and name = 'INS_USER')
  ALTER TABLE [dbo].[MODEL] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_MODEL_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[MODEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[MODEL]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[MODEL] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[MODEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[MODEL]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[MODEL] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SATIS]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[SATIS] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_SATIS_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SATIS]') and name = 'INS_USER')
  ALTER TABLE [dbo].[SATIS] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_SATIS_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SATIS]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[SATIS] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SATIS]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[SATIS] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SERFAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SERFAT]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[SERFAT] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_SERFAT_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SERFAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SERFAT]') and name = 'INS_USER')
  ALTER TABLE [dbo].[SERFAT] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_SERFAT_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SERFAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SERFAT]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[SERFAT] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[SERFAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[SERFAT]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[SERFAT] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[STOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[STOK]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[STOK] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_STOK_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[STOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[STOK]') and name = 'INS_USER')
  ALTER TABLE [dbo].[STOK] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_STOK_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[STOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[STOK]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[STOK] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[STOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[STOK]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[STOK] ADD [UPD_USER] [varchar] (45) NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[VERSIPMA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[VERSIPMA]') and name = 'INS_DATE')
  ALTER TABLE [dbo].[VERSIPMA] ADD [INS_DATE] [datetime] NULL CONSTRAINT [DF_VERSIPMA_INS_DATE] DEFAULT (getdate())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[VERSIPMA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[VERSIPMA]') and name = 'INS_USER')
  ALTER TABLE [dbo].[VERSIPMA] ADD [INS_USER] [varchar] (45) NULL CONSTRAINT [DF_VERSIPMA_INS_USER] DEFAULT (suser_sname())
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[VERSIPMA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[VERSIPMA]') and name = 'UPD_DATE')
  ALTER TABLE [dbo].[VERSIPMA] ADD [UPD_DATE] [datetime] NULL
GO
if exists (select * from sysobjects where id = object_id(N'[dbo].[VERSIPMA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
  and not exists (select * from syscolumns where id = object_id(N'[dbo].[VERSIPMA]') and name = 'UPD_USER')
  ALTER TABLE [dbo].[VERSIPMA] ADD [UPD_USER] [varchar] (45) NULL
GO
