CREATE TABLE [dbo].[KDVRAP] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[KDV_ORAN] [float] NOT NULL ,
	[MATRAH] [float] NULL ,
	[KDV_TUT] [float] NULL ,
	[ALIS_MATRAH] [float] NULL ,
	[ALIS_KDV] [float] NULL ,
	CONSTRAINT [PK_KDVRAP] PRIMARY KEY CLUSTERED ([YIL], [AY], [KDV_ORAN])
) ON [PRIMARY]
