-- Headings that group the financing definitions (FNSTNM.BASLIKNO).
CREATE TABLE [dbo].[FNSBASLIK] (
	[BASLIKNO] [int] NOT NULL ,
	[BASLIK] [varchar] (60) NULL ,
	[SIRA] [smallint] NULL ,
	CONSTRAINT [PK_FNSBASLIK] PRIMARY KEY CLUSTERED ([BASLIKNO])
) ON [PRIMARY]
