-- The customer authority groups (CARIYETKIGRUP) each user may work with.
CREATE TABLE [dbo].[USERCARI] (
	[LOGIN_NAME] [char] (32) NOT NULL ,
	[GRUP_NO] [int] NOT NULL ,
	CONSTRAINT [PK_USERCARI] PRIMARY KEY CLUSTERED ([LOGIN_NAME], [GRUP_NO])
) ON [PRIMARY]
