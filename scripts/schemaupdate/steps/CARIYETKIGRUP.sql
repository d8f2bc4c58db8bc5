-- Customer authority groups; QCariGrupekle writes the standard ones.
CREATE TABLE [dbo].[CARIYETKIGRUP] (
	[GRUP_NO] [int] NOT NULL ,
	[GRUP_ADI] [varchar] (40) NULL ,
	CONSTRAINT [PK_CARIYETKIGRUP] PRIMARY KEY CLUSTERED ([GRUP_NO])
) ON [PRIMARY]
